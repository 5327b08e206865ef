#pragma once
// The main menu's buttons: Play opens the difficulty page, the start buttons load the house,
// Quit leaves, and the privacy panel. Page switches are OpenorClose buttons. Each click button
// listens to its btn1. Leaving the menu stores the look sensitivity the options page set, since
// the house's own holder starts from the stored value.
#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

class ClickPlayButton final : public engine::Component {
  COMPONENT_TYPE(ClickPlayButton)

 public:
  engine::Ref<engine::Object> allButtons;  // the title page's buttons
  engine::Ref<engine::Object> ljudHolder;
  engine::Ref<engine::Object> OptionButtons;  // the difficulty page
  engine::Ref<engine::Object> Menubackground;
  engine::Ref<engine::Object> optionbackground;
  bool buttonPressed = false;
  engine::Ref<engine::Button> btn1;

  void TaskOnClick();
  void start() override;
  // Coming back to the title page makes Play work again.
  void onEnable() override { buttonPressed = false; }
  void fields(engine::Fields& f) override;
};

class ClickContinueButton final : public engine::Component {
  COMPONENT_TYPE(ClickContinueButton)

 public:
  engine::Ref<engine::Object> LoadingScreen;
  engine::Ref<engine::Object> ljudHolder;
  engine::Ref<engine::Object> button;
  engine::Ref<engine::Object> savedValue;  // the sensitivity holder: its value is stored on leaving
  engine::Ref<engine::Button> btn1;

  void TaskOnClick();
  void start() override;
  void fields(engine::Fields& f) override;
};

// The second start button: tells the host, and with no host to react, loads the house itself.
class ClickContinueButton2 final : public engine::Component {
  COMPONENT_TYPE(ClickContinueButton2)

 public:
  engine::Ref<engine::Object> LoadingScreen;
  engine::Ref<engine::Object> allButtons;
  engine::Ref<engine::Object> optionBackground;
  engine::Ref<engine::Object> ljudHolder;
  engine::Ref<engine::Object> savedValue;  // the sensitivity holder: its value is stored on leaving
  engine::Ref<engine::Button> btn1;

  void TaskOnClick();
  void start() override;
  void fields(engine::Fields& f) override;
};

class clickQuitButton final : public engine::Component {
  COMPONENT_TYPE(clickQuitButton)

 public:
  engine::Ref<engine::Object> ljudHolder;
  engine::Ref<engine::Object> savedValue;  // the sensitivity holder: its value is stored on leaving
  engine::Ref<engine::Button> btn1;

  void TaskOnClick();
  void start() override;
  void fields(engine::Fields& f) override;
};

// The privacy panel: either answer closes it, brings back the menu and records that it was
// answered.
class CheckingGDPR final : public engine::Component {
  COMPONENT_TYPE(CheckingGDPR)

 public:
  engine::Ref<engine::Object> GDPRmenu;
  engine::Ref<engine::Object> menuButtons;

  void AcceptGdprButton() { answer(); }
  void RejectGdprButton() { answer(); }
  void fields(engine::Fields& f) override;

 private:
  void answer();
};

}  // namespace game
