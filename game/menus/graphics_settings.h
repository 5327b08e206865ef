#pragma once
// The graphics quality: the options' drop-down (three entries, one per engine level) and the
// component that applies the stored choice when a scene starts. The stored value swaps levels
// 0 and 1, so a fresh install (0) runs at level 1.
#include "engine/core/component.h"

namespace engine {
class Dropdown;
}

namespace game {

class graphicsSettings final : public engine::Component {
  COMPONENT_TYPE(graphicsSettings)

 public:
  engine::Ref<engine::Dropdown> dropdownOptions;

  void start() override;
  // Applies the level at once, then stores it.
  void SetQuality(int position);
  void fields(engine::Fields& f) override;
};

class setGameQuality final : public engine::Component {
  COMPONENT_TYPE(setGameQuality)

 public:
  void awake() override;
};

}  // namespace game
