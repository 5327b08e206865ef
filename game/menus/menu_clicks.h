#pragma once
// The menus' click sounds, and the one way their buttons listen to a click.
#include <functional>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Button;
}

namespace game {

// The menu's sound holder: the click and the bear trap's snap, each played once where it stands.
class ButtonClicks final : public engine::Component {
  COMPONENT_TYPE(ButtonClicks)

 public:
  engine::SoundName buttonclick;
  engine::SoundName bearTrap;

  void clickButton();
  void beartrap();
  void fields(engine::Fields& f) override;
};

// Reaching the menu always gives back normal time and full, unpaused sound; its buttonClick()
// plays the click on its own audio source.
class soundEffectsMenu final : public engine::Component {
  COMPONENT_TYPE(soundEffectsMenu)

 public:
  engine::SoundName knappLjud;

  void awake() override;
  void buttonClick();
  void fields(engine::Fields& f) override;
};

// "Click sound": ButtonClicks.clickButton() on the holder; a holder without one is a fault.
void clickSound(engine::Object& ljudHolder);
// "Menu click": soundEffectsMenu.buttonClick() on the holder.
void menuClick(engine::Object& ljudHolder);
// "Game click": the house's background-sound fader plays its click.
void gameClick(engine::Object& soundHolder);

// Calls `onClick` at every click of `button` from now on.
void listenToClicks(engine::Button& button, std::function<void()> onClick);

}  // namespace game
