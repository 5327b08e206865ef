#pragma once
// The house's pause: the option button stops time and shows the options over the controls;
// closing them gives time and the controls back and stores the look sensitivity; the menu
// button leaves the run for the main menu.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

// The controls the options cover, shared by the button that opens them and the one that
// closes them.
struct CoveredControls {
  engine::Ref<engine::Object> optionMenu;
  engine::Ref<engine::Object> optionButton;
  engine::Ref<engine::Object> joystick;
  engine::Ref<engine::Object> crouchButton;
  engine::Ref<engine::Object> bedButtons;
  engine::Ref<engine::Object> soundHolder;
  engine::Ref<engine::Object> carControls;
  engine::Ref<engine::Object> diffButtons;

  void listFields(engine::Fields& f);
  // The five controls the options hide, in a fixed order.
  std::vector<engine::Object*> hidden();
};

class clickOptionButtonIG final : public engine::Component {
  COMPONENT_TYPE(clickOptionButtonIG)

 public:
  CoveredControls controls;
  engine::Ref<engine::Button> btn1;
  // Which of the covered controls were showing when the options opened: only those come back.
  std::vector<bool> wasShowing;

  void TaskOnClick();
  void start() override;
  void fields(engine::Fields& f) override;
};

class closeOptionMenuIG final : public engine::Component {
  COMPONENT_TYPE(closeOptionMenuIG)

 public:
  CoveredControls controls;
  engine::Ref<engine::Object> savedValue;  // the sensitivity holder
  engine::Ref<engine::Object> openButton;  // the clickOptionButtonIG that opened the options
  engine::Ref<engine::Button> btn1;

  void TaskOnClick();
  void start() override;
  void fields(engine::Fields& f) override;
};

class BackToMenu final : public engine::Component {
  COMPONENT_TYPE(BackToMenu)

 public:
  engine::Ref<engine::Object> savedValue;
  engine::Ref<engine::Object> soundHolder;
  engine::Ref<engine::Object> gameController;  // carries FetchAds
  engine::Ref<engine::Button> btn1;

  void TaskOnClick();
  void start() override;
  void fields(engine::Fields& f) override;
};

// Stores the holder's sensitivity, when the object carries the holder.
void storeHeldSensitivity(engine::World& world, engine::Object* holder);

}  // namespace game
