/*
 * Keeps a chosen index within the option list, tells handlers when it changes, and places the open
 * list's entries on screen. Hit testing reuses the entry rectangles, so what itemAt finds always
 * matches what itemRect reports.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace engine {

void Dropdown::fields(Fields& f) {
  selectableFields(f);
  f("value", value_);
  f("options", options);
  f("onValueChanged", onValueChangedTargets);
  f("fontSize", fontSize);
  f("textColor", textColor);
  f("backgroundColor", backgroundColor);
  f("highlightColor", highlightColor);
}

int Dropdown::clamp(int v) const {
  // With no options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValueWithoutNotify(int v) { value_ = clamp(v); }

void Dropdown::setValue(int v) {
  // Clamping comes before the comparison: with three options and value 2, asking for 9 gives 2
  // again and calls nobody.
  int next = clamp(v);
  if (next == value_) return;
  value_ = next;
  invokeTargets(onValueChangedTargets, *this, "value changed");
  auto calls = listeners_;
  for (auto& l : calls) world().guard(this, "value changed", [&] { l(next); });
}

const std::string& Dropdown::caption() const {
  static const std::string none;
  // The options are public and may shrink after the value was set, so the index is checked again
  // here.
  if (value_ < 0 || value_ >= static_cast<int>(options.size())) return none;
  return options[static_cast<std::size_t>(value_)];
}

Rect Dropdown::itemRect(int index) const {
  Rect r = screenRect();
  // Open downwards, or upwards when the list would run off the bottom of the screen.
  float listHeight = r.height * static_cast<float>(options.size());
  // Here y grows upwards. With r.y 100, height 30 and four options, 100 - 120 is below 0, so entry
  // 0 sits at y 130.
  bool up = r.y - listHeight < 0;
  float y = up ? r.y + r.height * static_cast<float>(index + 1) : r.y - r.height * static_cast<float>(index + 1);
  return {r.x, y, r.width, r.height};
}

int Dropdown::itemAt(vec2 point) const {
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (itemRect(i).contains(point)) return i;
  return -1;
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  expanded_ = false;
}

}  // namespace engine
