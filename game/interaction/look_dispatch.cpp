/*
 * Maps the tag of a looked-at object to a handler name, a kind and an item row for the look loop.
 * One table is built on first use from four sources in order: items, targets, clearing tags, then
 * the small door, 84 rows in all. A lookup walks it from the top and falls back to a separate
 * RayOther row, so the caller gets an entry for an unlisted tag too.
 */
#include "game/interaction/look_dispatch.h"

#include <array>
#include <string>
#include <vector>

#include "game/interaction/held_items.h"

namespace game {

namespace {

// The order in which the look loop compares the tags.
constexpr std::array<std::string_view, 41> kItemOrder{
    "avbitare",     "hammer",      "vas",          "vas2",         "safekey",
    "exitkey",      "hanglockkey", "dpadlockCode", "armborst",     "arrow",
    "weaponkey",    "screwdriver", "plankawalk",   "battery",      "tb1",
    "tb2",          "tb3",         "tb4",          "playhousekey", "melon",
    "teddy",        "kugg1",       "kugg2",        "message",      "brunnsvevpickup",
    "shotgun",      "ammo",        "shotgunp1",    "shotgunp2",    "shotgunp3",
    "carkey",       "topplock",    "carbattery",   "gascan",       "wrench",
    "sparkplug",    "meat",        "specialkey",   "book",         "pepperspray",
    "remotecontrol"};

constexpr std::array<std::string_view, 38> kTargets{
    "bluekabel",     "bluekabelcellar",  "bluekabelvind",  "planka",         "plankavind",
    "exitdoor",      "hanglock",         "hanglockgarage", "phpadlock",      "dpadlock",
    "batteryholder", "safedoor",         "vapenskopdoor",  "tavelbitar",     "screw1",
    "screw2",        "camera",           "giljocutarea",   "stortkugg",      "brunn",
    "screwout1",     "screwout2",        "screwout3",      "screwout4",      "topplocksskruv",
    "topplockPlace", "carbatteryPlace",  "fueltankPlace",  "sparkplugPlace", "platevind",
    "vind2lock",     "bookplace",        "spak",           "lockmotor",      "remoteLock",
    "sprint1",       "prisondoorlocked", "sprint2"};

constexpr std::array<std::string_view, 4> kClearing{"Untagged", "golv", "grus", "car"};

// The lists are sized by hand: none may end in an empty tag, and every item the hand can hold
// must be compared somewhere, or looking at it would do nothing.
template <std::size_t N>
constexpr bool allTagged(const std::array<std::string_view, N>& tags) {
  for (std::string_view t : tags)
    if (t.empty()) return false;
  return true;
}
// The check runs one way only: arrow and ammo stand in kItemOrder without a kHeldItems row, and
// table() turns that into LoadWeapon.
constexpr bool everyHeldItemCompared() {
  for (const HeldItemKind& k : kHeldItems)
    if (!held_item_checks::contains(kItemOrder, k.tag)) return false;
  return true;
}
static_assert(allTagged(kItemOrder) && allTagged(kTargets) && allTagged(kClearing), "a look table has an empty row");
static_assert(everyHeldItemCompared(), "a held item's tag is missing from kItemOrder");

struct Table {
  std::vector<std::string> names;  // owns the handler names the rows point into
  std::vector<LookEntry> rows;
  LookEntry other{"", "RayOther", LookKind::Clear};
};

const Table& table() {
  static const Table t = [] {
    Table b;
    auto handlerOf = [](std::string_view tag) {
      // A handler name is Ray plus the tag, as in Rayplanka; playhousekey alone breaks the
      // pattern.
      return tag == "playhousekey" ? std::string("Raytbplayhousekey") : "Ray" + std::string(tag);
    };
    std::vector<std::pair<std::string_view, std::pair<LookKind, std::size_t>>> order;
    for (std::string_view tag : kItemOrder) {
      std::size_t item = 0;
      LookKind kind = LookKind::LoadWeapon;
      // A match sets both the kind and the row. So hammer becomes PickUpItem with item 1,
      // weaponkey stands at position 10 in kItemOrder but gets item 9, and arrow matches nothing
      // and stays LoadWeapon with item 0.
      for (std::size_t i = 0; i < kHeldItems.size(); ++i)
        if (tag == kHeldItems[i].tag) kind = LookKind::PickUpItem, item = i;
      order.push_back({tag, {kind, item}});
    }
    for (std::string_view tag : kTargets) order.push_back({tag, {LookKind::Target, 0}});
    for (std::string_view tag : kClearing) order.push_back({tag, {LookKind::Clear, 0}});
    order.push_back({"smalldoorLocked", {LookKind::SmallDoor, 0}});
    b.names.reserve(order.size());
    // All names are stored before a row takes a view of one, since a string moved by later growth
    // would leave its row pointing at old memory. Moving the whole Table out keeps the vector's
    // buffer, so the views survive the return.
    for (auto& [tag, what] : order) b.names.push_back(handlerOf(tag));
    for (std::size_t i = 0; i < order.size(); ++i)
      b.rows.push_back({order[i].first, b.names[i], order[i].second.first, order[i].second.second});
    return b;
  }();
  return t;
}

}  // namespace

std::span<const LookEntry> lookTable() { return table().rows; }

// The reference points into the static table, so it stays valid after the call; an unlisted tag
// gets the Clear row in other.
const LookEntry& lookEntryFor(std::string_view tag) {
  for (const LookEntry& e : table().rows)
    if (e.tag == tag) return e;
  return table().other;
}

}  // namespace game
