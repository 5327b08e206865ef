/*
 * Keeps a slider's value within its range and reports changes, first to the scene's bound targets
 * and then to the listeners. Touches become a value through setFromScreen and join code calls in
 * setValue.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace engine {

void Slider::fields(Fields& f) {
  selectableFields(f);
  f("value", value_);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("wholeNumbers", wholeNumbers);
  f("onValueChanged", onValueChangedTargets);
  f("backgroundColor", backgroundColor);
  f("fillColor", fillColor);
  f("handleColor", handleColor);
  f("showHandle", showHandle);
}

float Slider::clamp(float v) const {
  // The bounds may be given in reverse, and std::clamp is undefined when the low one exceeds the
  // high.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Reversed bounds work too: min 10, max 0 and value 4 give -6 / -10 = 0.6.
  return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setValue(float v) {
  float next = clamp(v);
  // Compared after clamping, so pushing past an end already reached notifies nobody.
  if (next == value_) return;
  value_ = next;
  invokeTargets(onValueChangedTargets, *this, "value changed");
  // A listener may add another while this runs; the copy keeps the loop valid.
  auto calls = listeners_;
  for (auto& l : calls) world().guard(this, "value changed", [&] { l(next); });
}

void Slider::setFromScreen(vec2 point) {
  Rect r = screenRect();
  if (r.width <= 0) return;
  setValue(lerp(minValue, maxValue, clamp01((point.x - r.x) / r.width)));
}

}  // namespace engine
