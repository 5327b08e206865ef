#pragma once
// The items the hand can hold: one row per kind, in the order the drop tests the have flags.
// Each row names the hand model `m`; the have flag and the put-down template follow from it.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The pick-up clip a row plays.
enum class PickUpSound { Object, Key, Crossbow, Teddy, Gascan };

struct HeldItemKind {
  const char* tag;       // the tag the look ray reads
  const char* model;     // the hand model's field name
  const char* nameText;  // the label shown while it is looked at; nullptr for none
  PickUpSound sound;
};

inline constexpr std::array<HeldItemKind, 39> kHeldItems{{
    {"avbitare", "avbitare", "AvbitarTongText", PickUpSound::Object},
    {"hammer", "hammare", "hammerText", PickUpSound::Object},
    {"vas", "vas", nullptr, PickUpSound::Object},
    {"vas2", "vas2", nullptr, PickUpSound::Object},
    {"safekey", "safeKey", "safeKeyText", PickUpSound::Key},
    {"exitkey", "exitKey", "HusnyckelText", PickUpSound::Key},
    {"hanglockkey", "hanglockKey", "hangLockKeyText", PickUpSound::Key},
    {"dpadlockCode", "padlockCode", "padlockCodeText", PickUpSound::Object},
    {"armborst", "armborst", "CrossbowText", PickUpSound::Crossbow},
    {"weaponkey", "weaponKey", "weaponKeyText", PickUpSound::Object},
    {"screwdriver", "screwdriver", "screwdriverText", PickUpSound::Object},
    {"plankawalk", "planka", "plankText", PickUpSound::Object},
    {"battery", "battery", "batteryText", PickUpSound::Object},
    {"tb1", "tb1", "tavelbitText", PickUpSound::Object},
    {"tb2", "tb2", "tavelbitText", PickUpSound::Object},
    {"tb3", "tb3", "tavelbitText", PickUpSound::Object},
    {"tb4", "tb4", "tavelbitText", PickUpSound::Object},
    {"playhousekey", "playhouseKey", "playhouseKeyText", PickUpSound::Key},
    {"melon", "melon", "melonText", PickUpSound::Object},
    {"teddy", "teddy", "teddyText", PickUpSound::Teddy},
    {"kugg1", "kugg1", "cogwheelText", PickUpSound::Object},
    {"kugg2", "kugg2", "cogwheelText", PickUpSound::Object},
    {"message", "message", nullptr, PickUpSound::Object},
    {"brunnsvevpickup", "brunnsvev", "winchhandleText", PickUpSound::Object},
    {"shotgun", "oldShotgun", "ShotgunText", PickUpSound::Object},
    {"shotgunp1", "gunDel1", "PartOfShotgunText", PickUpSound::Object},
    {"shotgunp2", "gunDel2", "PartOfShotgunText", PickUpSound::Object},
    {"shotgunp3", "gunDel3", "PartOfShotgunText", PickUpSound::Object},
    {"carkey", "carKey", "carKeyText", PickUpSound::Object},
    {"topplock", "topplock", "EnginePartText", PickUpSound::Object},
    {"carbattery", "carbattery", "CarBatteryText", PickUpSound::Object},
    {"gascan", "gascan", "GasolineCanText", PickUpSound::Gascan},
    {"wrench", "wrench", "WrenchText", PickUpSound::Object},
    {"sparkplug", "sparkplug", "SparkPlugText", PickUpSound::Object},
    {"meat", "meat", "MeatText", PickUpSound::Object},
    {"specialkey", "specialkey", "specialKeyText", PickUpSound::Object},
    {"book", "book", "bookText", PickUpSound::Object},
    {"pepperspray", "pepperspray", "peppersprayText", PickUpSound::Object},
    {"remotecontrol", "remote", "RemoteControlText", PickUpSound::Object},
}};

// The have flag's field name: "have" + model; the two tools are capitalised after the prefix.
std::string haveFieldName(const HeldItemKind& kind);
// The put-down template's field name: "new" + model, with the same two capitals.
std::string templateFieldName(const HeldItemKind& kind);
// The row of a hand model, by its field name.
std::optional<std::size_t> heldItemIndex(std::string_view model);

// The labels shown while an item is looked at, in the order the clear routines hide them.
inline constexpr std::array<const char*, 32> kNameTexts{
    "hangLockKeyText", "hammerText",       "safeKeyText",       "AvbitarTongText",
    "HusnyckelText",   "padlockCodeText",  "CrossbowText",      "TranquilizerDartText",
    "weaponKeyText",   "screwdriverText",  "plankText",         "batteryText",
    "tavelbitText",    "playhouseKeyText", "melonText",         "teddyText",
    "cogwheelText",    "winchhandleText",  "PartOfShotgunText", "ShotgunText",
    "AmmoText",        "carKeyText",       "EnginePartText",    "SparkPlugText",
    "GasolineCanText", "CarBatteryText",   "WrenchText",        "MeatText",
    "specialKeyText",  "bookText",         "peppersprayText",   "RemoteControlText"};

// The hints telling the player what is missing, in the order OtherDo4 hides them.
inline constexpr std::array<const char*, 30> kHintTexts{
    "NeedhangLockKeyText",   "NeedhammerText",           "NeedsafeKeyText",          "NeedAvbitarTongText",
    "NeedHusnyckelText",     "NeedpadlockCodeText",      "NeedCrossbowText",         "CantopenDoorYetText",
    "NeedweaponKeyText",     "NeedscrewdriverText",      "NeedbatteryText",          "missinTavelbitarText",
    "NeedplayhouseKeyText",  "cutThingsHereText",        "SomethingMissingHereText", "somethingInsideMelonText",
    "NeedWinchhandleText",   "NeedFindSwitchText",       "NeedShotgunText",          "ShotgunLoadedText",
    "NeedcarKeyText",        "NeedCarBatteryText",       "NeedGasolineText",         "NeedEnginePartText",
    "NeedWrenchText",        "NeedSparkPlugText",        "emptyPlateText",           "NeedSpecialKeyText",
    "NeedRemoteControlText", "MaybePutSomethingHereText"};

std::optional<std::size_t> nameTextIndex(std::string_view name);
std::optional<std::size_t> hintTextIndex(std::string_view name);

// The tables are sized by hand, and a row left out would be an empty one: check them here.
namespace held_item_checks {
template <class Names>
constexpr bool allNamed(const Names& names) {
  for (const char* n : names)
    if (!n || !*n) return false;
  return true;
}
template <class Names>
constexpr bool contains(const Names& names, std::string_view name) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}
constexpr bool rowsComplete() {
  for (const HeldItemKind& k : kHeldItems)
    if (!k.tag || !*k.tag || !k.model || !*k.model) return false;
  return true;
}
// The hand models and the tags pick out one row each.
constexpr bool rowsDistinct() {
  for (std::size_t i = 0; i < kHeldItems.size(); ++i)
    for (std::size_t j = i + 1; j < kHeldItems.size(); ++j)
      if (std::string_view(kHeldItems[i].model) == kHeldItems[j].model ||
          std::string_view(kHeldItems[i].tag) == kHeldItems[j].tag)
        return false;
  return true;
}
// A label an item shows must be one the clear routines know, or it would never be hidden.
constexpr bool labelsKnown() {
  for (const HeldItemKind& k : kHeldItems)
    if (k.nameText && !contains(kNameTexts, k.nameText)) return false;
  return true;
}
}  // namespace held_item_checks
static_assert(held_item_checks::rowsComplete(), "a kHeldItems row is missing");
static_assert(held_item_checks::rowsDistinct(), "two kHeldItems rows share a model or a tag");
static_assert(held_item_checks::allNamed(kNameTexts), "a kNameTexts entry is missing");
static_assert(held_item_checks::allNamed(kHintTexts), "a kHintTexts entry is missing");
static_assert(held_item_checks::labelsKnown(), "a held item shows a label that is not in kNameTexts");

}  // namespace game
