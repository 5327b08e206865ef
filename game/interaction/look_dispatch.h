#pragma once
// What the look ray's tag leads to: one row per tag, compared in this order, each naming its
// handler. The handler of a tag is "Ray" + tag (the playhouse key's is "Raytbplayhousekey");
// a tag that is in no row goes to RayOther.
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

enum class LookKind {
  PickUpItem,  // an item the hand takes (`item` is its row in kHeldItems; PickUp::itemRow)
  LoadWeapon,  // the arrow and the shell: loaded straight into a weapon
  Target,      // a lock, machine or place that uses the held item or acts by hand (PickUp::targetRow)
  Clear,       // hides the look feedback and keeps a pending press
  SmallDoor,   // hides only the hand button and the remote's label
};

struct LookEntry {
  std::string_view tag;
  std::string_view handler;
  LookKind kind;
  std::size_t item = 0;
};

// Every tag with a handler, in the order of comparison.
std::span<const LookEntry> lookTable();
// The row for `tag` (exact, case-sensitive), or the RayOther row when no row has it.
const LookEntry& lookEntryFor(std::string_view tag);

}  // namespace game
