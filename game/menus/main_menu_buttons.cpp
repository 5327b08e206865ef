/*
 * Handles the clicks of the main menu. Each button component registers its TaskOnClick with btn1
 * at start. Play swaps the title page for the difficulty page within the scene; the two continue
 * buttons store the sensitivity, tell the host and load the house, and Quit stores it and asks the
 * world to end. The host is told through changeHostState, and click sounds go through the holder
 * object each button refers to.
 */
#include "game/menus/main_menu_buttons.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/common/game_settings.h"
#include "game/host/host_bridge.h"
#include "game/menus/in_game_options.h"
#include "game/menus/menu_clicks.h"

namespace game {

namespace {
// For the references listed with LH_OPTIONAL, which a scene may leave unset; the others are used
// without a test.
void hideIfSet(engine::Ref<engine::Object>& o) {
  if (o) o->setActive(false);
}
void showIfSet(engine::Ref<engine::Object>& o) {
  if (o) o->setActive(true);
}
}  // namespace

void ClickPlayButton::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

void ClickPlayButton::TaskOnClick() {
  changeHostState(*this, host_state::kPlayPressed);
  // Further clicks still report the host state above but change no page, until onEnable clears the
  // flag.
  if (buttonPressed) return;
  buttonPressed = true;
  hideIfSet(Menubackground);
  showIfSet(optionbackground);
  allButtons->setActive(false);
  OptionButtons->setActive(true);
  clickSound(*ljudHolder);
}

void ClickPlayButton::fields(engine::Fields& f) {
  LH_FIELD(f, allButtons);
  LH_FIELD(f, ljudHolder);
  LH_FIELD(f, OptionButtons);
  LH_OPTIONAL(f, Menubackground);
  LH_OPTIONAL(f, optionbackground);
  LH_FIELD(f, buttonPressed);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

void ClickContinueButton::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

void ClickContinueButton::TaskOnClick() {
  // savedValue is optional here; a null pointer is accepted and stores nothing.
  storeHeldSensitivity(world(), savedValue.get());
  changeHostState(*this, host_state::kHouse);
  // The lines below still use this scene's objects, so they count on loadScene leaving those alive
  // until the handler returns.
  world().loadScene("Scene");
  LoadingScreen->setActive(true);
  clickSound(*ljudHolder);
  button->setActive(false);
}

void ClickContinueButton::fields(engine::Fields& f) {
  LH_FIELD(f, LoadingScreen);
  LH_FIELD(f, ljudHolder);
  LH_FIELD(f, button);
  LH_OPTIONAL(f, savedValue);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

void ClickContinueButton2::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

// Unlike ClickContinueButton, it hides the whole button group and the optional background, and
// asks for the scene last, once the loading screen is up.
void ClickContinueButton2::TaskOnClick() {
  storeHeldSensitivity(world(), savedValue.get());
  changeHostState(*this, host_state::kSecondStart);
  LoadingScreen->setActive(true);
  allButtons->setActive(false);
  hideIfSet(optionBackground);
  clickSound(*ljudHolder);
  world().loadScene("Scene");
}

void ClickContinueButton2::fields(engine::Fields& f) {
  LH_FIELD(f, LoadingScreen);
  LH_FIELD(f, allButtons);
  LH_OPTIONAL(f, optionBackground);
  LH_FIELD(f, ljudHolder);
  LH_OPTIONAL(f, savedValue);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

void clickQuitButton::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

void clickQuitButton::TaskOnClick() {
  // Stored before the quit request, so the value is in the settings by the time the world is asked
  // to end.
  storeHeldSensitivity(world(), savedValue.get());
  clickSound(*ljudHolder);
  world().requestQuit();
}

void clickQuitButton::fields(engine::Fields& f) {
  LH_FIELD(f, ljudHolder);
  LH_OPTIONAL(f, savedValue);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

// Shared by both answer buttons: the panel gives way to the menu, then the setting is written.
void CheckingGDPR::answer() {
  GDPRmenu->setActive(false);
  menuButtons->setActive(true);
  settingsOf(world()).setGdprOption(1);
}

void CheckingGDPR::fields(engine::Fields& f) {
  LH_FIELD(f, GDPRmenu);
  LH_FIELD(f, menuButtons);
  LH_METHOD(f, AcceptGdprButton);
  LH_METHOD(f, RejectGdprButton);
}

}  // namespace game
