#include "game/state/reset_day.h"

#include <iterator>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"

namespace game {

namespace {
// The house may have fewer wardrobe doors, small doors and bureau drawers than places: those
// places stay unset, and each is closed only when it is there.
enum Slot : bool { kRequired = false, kMayBeUnset = true };
struct DoorReset {
  const char* field;
  const char* closeClip;
  Slot slot = kRequired;
};
constexpr DoorReset kDoorResets[] = {
    {"door1", "InnerdoorClose"},
    {"door2", "InnerdoorClose"},
    {"door3", "InnerdoorClose"},
    {"door4", "InnerdoorClose"},
    {"door5", "SmallDoorClose"},
    {"door6", "SmallDoorClose"},
    {"door7", "Garde1Close"},
    {"door8", "Garde1Close", kMayBeUnset},
    {"door9", "Garde1Close", kMayBeUnset},
    {"door10", "SmallDoorClose", kMayBeUnset},
    {"loda1", "Loda1Close"},
    {"loda2", "Loda1Close"},
    {"loda3", "Loda2Close"},
    {"loda4", "Loda2Close"},
    {"loda5", "Loda2Close"},
    {"loda6", "Loda2Close"},
    {"loda7", "Loda2Close"},
    {"loda8", "Loda2Close"},
    {"loda9", "Loda2Close", kMayBeUnset},
    {"loda10", "Loda2Close", kMayBeUnset},
    {"loda11", "Loda1Close"},
    {"loda12", "Loda1Close"},
    {"kylDoor", "KylClose"},
    {"kitchenDoor1", "KitchenDoor1Close"},
    {"kitchenDoor2", "KitchenDoor1Close"},
    {"kitchenDoor3", "KitchenDoor1Close"},
    {"kitchenDoor4", "KitchenDoor1Close"},
    {"kitchenDoor5", "KitchenDoor2Close"},
    {"kitchenDoor6", "KitchenDoor2Close"},
    {"vitrinDoor1", "VitrindoorVRLClose"},
    {"vitrinDoor2", "VitrindoorVRRClose"},
    {"vitrinDoor3", "VitrindoorHallLClose"},
    {"vitrinDoor4", "VitrindoorHallClose"},
    // This house has more inner doors than the four above: the ground floor's, the balcony's
    // and the sauna's.
    {"door11", "InnerdoorClose"},
    {"door12", "InnerdoorClose"},
    {"door13", "InnerdoorClose"},
    {"door14", "InnerdoorClose"},
    {"door15", "InnerdoorClose"},
    {"door16", "InnerdoorClose"},
    // The playhouse's door, an inner door once its padlock is off.
    {"door17", "InnerdoorClose"},
};
static_assert(std::size(kDoorResets) == resetDay::kDoors, "one closing clip for each of resetDay's doors");
}  // namespace

void resetDay::resetDays() {
  for (std::size_t i = 0; i < kDoors; ++i) {
    if (kDoorResets[i].slot == kMayBeUnset && !doors[i]) continue;
    doors[i]->play(kDoorResets[i].closeClip);
  }
}

void resetDay::fields(engine::Fields& f) {
  for (std::size_t i = 0; i < kDoors; ++i) {
    if (kDoorResets[i].slot == kMayBeUnset)
      f.optional(kDoorResets[i].field, doors[i]);
    else
      f(kDoorResets[i].field, doors[i]);
  }
  LH_METHOD(f, resetDays);
}

}  // namespace game
