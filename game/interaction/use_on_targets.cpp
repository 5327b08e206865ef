// The hand button on targets: the one frame every hand row goes through, and the rows of the
// targets that are built. A target tag without a row here is still dispatched by the look loop
// and does nothing yet.
#include <algorithm>
#include <string>

#include "engine/physics/physics_world.h"
#include "game/interaction/pick_up.h"

namespace game {

const HandRow* PickUp::targetRow(std::string_view tag) {
  static const HandRow rows[] = {
      // The lock's motor needs its switch found elsewhere: every press says so.
      {.tag = "lockmotor", .effect = &PickUp::switchNotFound},
      // The remote works the lock through its own button; the hand only says when it is missing.
      {.tag = "remoteLock", .needs = {"remote"}, .hint = "NeedRemoteControlText", .keepsPressWithItem = true},
      // The locked prison door offers no hand at all and swallows a press.
      {.tag = "prisondoorlocked", .everyPass = &PickUp::prisonDoorLocked},
  };
  auto row = std::find_if(std::begin(rows), std::end(rows), [&](const HandRow& r) { return r.tag == tag; });
  return row == std::end(rows) ? nullptr : &*row;
}

void PickUp::applyHandRow(const HandRow& row, const engine::RaycastHit& hit) {
  if (row.everyPass) return (this->*row.everyPass)(row, hit);
  show(pickUpButton, true);
  show(mittenRing, true);
  if (row.label >= 0) show(nameTexts[static_cast<std::size_t>(row.label)], true);
  if (!pickUp) return;

  Held* used = nullptr;
  for (std::string_view model : row.needs)
    if (!model.empty() && !used && have(model)) used = &items[*heldItemIndex(model)];
  if (row.needsItem() && !used) {
    pickUp = false;
    if (!row.hint.empty()) showHint(row.hint);
    if (row.whenMissing) (this->*row.whenMissing)(row, hit);
    return;
  }
  if (row.keepsPressWithItem) return;

  pickUp = false;
  if (row.effect) (this->*row.effect)(row, hit);
  if (row.usedUp && used) {
    show(used->model, false);
    used->have = false;
    show(dropObjectButton, false);
  }
  if (row.clearsLatches) {
    pickUp = dropObject = false;
    show(mittenRing, false);
  }
}

void PickUp::switchNotFound(const HandRow&, const engine::RaycastHit&) { showHint("NeedFindSwitchText"); }

void PickUp::prisonDoorLocked(const HandRow&, const engine::RaycastHit&) {
  show(mittenRing, false);
  pickUp = false;
}

}  // namespace game
