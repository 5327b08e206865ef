#pragma once
// The look sensitivity (10..600, 150 when not yet stored): a holder that survives scene loads,
// the options slider that edits it, and the marker that keeps its object alive.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

inline constexpr float kMinSensitivity = 10.0f;
inline constexpr float kMaxSensitivity = 600.0f;

// The holder: carries the value from the menu into the house.
class saveSensitivityData final : public engine::Component {
  COMPONENT_TYPE(saveSensitivityData)

 public:
  float sliderValue = 150;

  void awake() override;
  void fields(engine::Fields& f) override;
};

// The options screen's slider, drawn in the immediate-mode pass.
class SensitivitySlider final : public engine::Component {
  COMPONENT_TYPE(SensitivitySlider)

 public:
  float hSliderValue = 150;
  engine::TextureName style;               // track
  engine::TextureName style1;              // thumb
  engine::Ref<engine::Object> savedValue;  // the holder object

  // The slider's place on screen: pixels from the top left, for a screen of that size.
  static engine::Rect sliderRect(engine::vec2 screenPixels);
  static float thumbWidth(engine::vec2 screenPixels);

  void start() override;
  void update() override;
  void onGUI() override;
  void fields(engine::Fields& f) override;
};

// Keeps its object alive across scene loads.
class SaveSensitivityData final : public engine::Component {
  COMPONENT_TYPE(SaveSensitivityData)

 public:
  void awake() override;
};

}  // namespace game
