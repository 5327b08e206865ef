#pragma once
// The difficulty drop-down (hardest level first) and the greying of the fog and extra-lock
// toggles that the Extreme level forces on.
#include <optional>

#include "engine/core/component.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

namespace game {

// The stored level at a drop-down position, and back; nullopt outside the five levels.
std::optional<int> levelAtPosition(int position);
std::optional<int> positionOfLevel(int level);

class dropDownOptions final : public engine::Component {
  COMPONENT_TYPE(dropDownOptions)

 public:
  bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false, practiseModeOn = false;
  engine::Ref<engine::Dropdown> dropdownOptions;
  engine::Ref<engine::Object> practisetext, easytext, normaltext, hardtext, extremetext;

  void start() override;
  // The drop-down's change handler: stores the level at its position and shows its description.
  void diffOptions();
  void fields(engine::Fields& f) override;
};

class DiffEasyTextCheck final : public engine::Component {
  COMPONENT_TYPE(DiffEasyTextCheck)

 public:
  engine::Ref<engine::Toggle> darkerToggle;  // fog
  engine::Ref<engine::Toggle> extraLockToggle;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void force(bool forcedOn);
};

}  // namespace game
