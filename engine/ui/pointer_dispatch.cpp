/*
 * Turns a frame's touch list into press, drag, release and click calls, with one Press record per
 * finger id that lasts from landing to lift. land writes the record, dispatch routes moves through
 * it and lift consumes it; a last sweep drops the records of fingers absent from the list. The
 * touches of one dispatch share a single list of placed widgets, which is built on first need and
 * again once placedValid has been cleared.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/core/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

Dropdown* openDropdown(const std::vector<PlacedWidget>& placed) {
  // Searched from the back, so of several open lists the one placed last wins.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it)
    if (auto* d = dynamic_cast<Dropdown*>(it->widget); d && d->expanded()) return d;
  return nullptr;
}

template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<Component>& w) {
  // Null both when the widget is gone and when it is not a T, so callers need a single check.
  return std::dynamic_pointer_cast<T>(w.lock());
}

}  // namespace

void PointerDispatch::land(World& world, const Touch& t, std::vector<PlacedWidget>& placed, bool& placedValid) {
  if (!placedValid) {
    placed = placeWidgets(world);
    placedValid = true;
  }
  Press press;
  press.pressPosition = t.position;
  if (Dropdown* open = openDropdown(placed)) {
    // An open list that takes no touches counts as missed, so the landing closes it.
    int item = open->acceptsPointer() ? open->itemAt(t.position) : -1;
    if (item >= 0) {
      press.target = open->weak_from_this();
      press.dropdownItem = item;
    } else {
      open->hide();  // a touch outside the open list only closes it
      placedValid = false;
    }
    // Stored even without a target: the finger is then known, and its moves and lift do nothing.
    presses_[t.fingerId] = press;
    return;
  }
  WidgetHit hit = hitTest(placed, t.position);
  if (hit.selectable && hit.selectable->acceptsPointer()) {
    press.target = hit.selectable->weak_from_this();
    hit.selectable->pointerDown({t.fingerId, t.position, press.pressPosition});
    placedValid = false;  // a handler may have changed the screen
  }
  presses_[t.fingerId] = press;
}

void PointerDispatch::lift(World& world, const Touch& t, std::vector<PlacedWidget>& placed, bool& placedValid) {
  auto it = presses_.find(t.fingerId);
  if (it == presses_.end()) return;
  Press press = it->second;
  // The record goes before any handler runs; the copy carries what the rest needs.
  presses_.erase(it);
  auto target = lockAs<Selectable>(press.target);
  if (!target) return;
  PointerEvent e{t.fingerId, t.position, press.pressPosition};

  if (press.dropdownItem >= 0) {
    // The cast holds because land sets dropdownItem only together with a Dropdown target.
    auto* dropdown = static_cast<Dropdown*>(target.get());
    // Landing and lift must be on the same entry: down on 2 and up on 3 chooses nothing and leaves
    // the list open.
    if (t.phase == TouchPhase::Ended && dropdown->expanded() && dropdown->itemAt(t.position) == press.dropdownItem) {
      dropdown->hide();
      dropdown->setValue(press.dropdownItem);
    }
    return;
  }

  // The release is sent however the touch finished. Its handler may switch the widget off, so the
  // enabled test has to follow it.
  target->pointerUp(e);
  if (t.phase != TouchPhase::Ended || !target->isActiveAndEnabled()) return;
  if (!placedValid) {
    placed = placeWidgets(world);
    placedValid = true;
  }
  // A click needs the finger to lift over the widget it pressed, as on a phone.
  if (hitTest(placed, t.position).selectable == target.get()) {
    target->pointerClick(e);
    placedValid = false;
  }
}

void PointerDispatch::dispatch(World& world, const std::vector<Touch>& touches) {
  std::vector<PlacedWidget> placed;
  bool placedValid = false;
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) {
      land(world, t, placed, placedValid);
      continue;
    }
    auto it = presses_.find(t.fingerId);
    if (it == presses_.end()) continue;
    if (t.finished()) {
      // lift erases this finger's entry, so `it` is invalid after the call.
      lift(world, t, placed, placedValid);
    } else if (t.phase == TouchPhase::Moved && it->second.dropdownItem < 0) {
      if (auto target = lockAs<Selectable>(it->second.target))
        target->pointerDrag({t.fingerId, t.position, it->second.pressPosition});
    }
  }
  // Fingers that vanished without a lift (input reset) release what they held.
  for (auto it = presses_.begin(); it != presses_.end();) {
    bool present = false;
    for (const Touch& t : touches) present = present || t.fingerId == it->first;
    if (present) {
      ++it;
      continue;
    }
    // No current position is known, so the landing point stands in for it, and no click follows.
    if (auto target = lockAs<Selectable>(it->second.target); target && it->second.dropdownItem < 0)
      target->pointerUp({it->first, it->second.pressPosition, it->second.pressPosition});
    it = presses_.erase(it);
  }
}

}  // namespace engine
