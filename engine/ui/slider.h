#pragma once
// A horizontal slider (a value bar when not interactable). A finger that lands on it puts the
// value under the finger and drags it. Values are clamped to minValue..maxValue (rounded when
// wholeNumbers). Change listeners run whenever the value changes.
#include <functional>
#include <vector>

#include "engine/ui/method_target.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider final : public Selectable {
  COMPONENT_TYPE(Slider)

 public:
  using Listener = std::function<void(float)>;

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  std::vector<MethodTarget> onValueChangedTargets;
  Color backgroundColor{0.25f, 0.25f, 0.25f, 1.0f};
  Color fillColor{0.85f, 0.85f, 0.85f, 1.0f};
  Color handleColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool showHandle = true;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = clamp(v); }
  float normalizedValue() const;
  void addValueChangedListener(Listener l) { listeners_.push_back(std::move(l)); }

  void fields(Fields& f) override;
  void awake() override { value_ = clamp(value_); }

 protected:
  void onPointerDown(const PointerEvent& e) override { setFromScreen(e.position); }
  void onPointerDrag(const PointerEvent& e) override { setFromScreen(e.position); }

 private:
  float clamp(float v) const;
  void setFromScreen(vec2 point);

  float value_ = 0.0f;
  std::vector<Listener> listeners_;
};

}  // namespace engine
