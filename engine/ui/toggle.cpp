/*
 * Keeps a toggle's state, enables its graphic to match, and reports changes to the bound targets
 * and then to the listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace engine {

void Toggle::fields(Fields& f) {
  selectableFields(f);
  f("isOn", isOn_);
  f("graphic", graphic);
  f("onValueChanged", onValueChangedTargets);
}

void Toggle::showGraphic() {
  if (Image* check = graphic.get()) check->setEnabled(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  // State and graphic change before anyone is told, so handlers that read them see the new value.
  setIsOnWithoutNotify(on);
  invokeTargets(onValueChangedTargets, *this, "value changed");
  auto calls = listeners_;
  for (auto& l : calls) world().guard(this, "value changed", [&] { l(on); });
}

}  // namespace engine
