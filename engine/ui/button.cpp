/*
 * Pointer hooks and code-made clicks all go through one helper, which runs the scene-bound targets
 * and then the code-added listeners under the world's guard.
 */
#include "engine/ui/button.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace engine {

void Button::fields(Fields& f) {
  selectableFields(f);
  f("onClick", onClickTargets);
  f("onPointerDown", onPointerDownTargets);
  f("onPointerUp", onPointerUpTargets);
  f("key", key);
  f.method("click", [this] { click(); });
}

void Button::removeAllListeners() {
  clickListeners_.clear();
  downListeners_.clear();
  upListeners_.clear();
}

void Button::fire(const std::vector<MethodTarget>& targets, const std::vector<Listener>& listeners, const char* event) {
  invokeTargets(targets, *this, event);
  // Iterating the member itself would break if push_back reallocated it. A listener added during
  // the event therefore first runs at the next one.
  auto calls = listeners;  // a listener may add listeners
  for (auto& l : calls) world().guard(this, event, l);
}

void Button::click() { fire(onClickTargets, clickListeners_, "click"); }
void Button::onPointerDown(const PointerEvent&) { fire(onPointerDownTargets, downListeners_, "pointer down"); }
void Button::onPointerUp(const PointerEvent&) { fire(onPointerUpTargets, upListeners_, "pointer up"); }

}  // namespace engine
