/*
 * Pauses the house for the options and resumes it. Opening sets the time scale to 0, records which
 * covered controls were showing and hides them; closing reads that record from the opener's
 * component to restore them. Closing and leaving for the menu both store the held look
 * sensitivity, and all three buttons play the game's click sound.
 */
#include "game/menus/in_game_options.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/common/game_settings.h"
#include "game/host/host_bridge.h"
#include "game/menus/menu_clicks.h"
#include "game/player/sensitivity.h"
#include "game/state/fetch_ads.h"

namespace game {

void CoveredControls::listFields(engine::Fields& f) {
  LH_FIELD(f, optionMenu);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, joystick);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, bedButtons);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, carControls);
  LH_FIELD(f, diffButtons);
}

// The order is a contract: wasShowing holds one flag per entry, and closing matches flags to
// controls by index alone.
std::vector<engine::Object*> CoveredControls::hidden() {
  return {&*joystick, &*crouchButton, &*bedButtons, &*carControls, &*diffButtons};
}

// Does nothing for a null holder or one without saveSensitivityData, so callers can pass an unset
// reference's pointer.
void storeHeldSensitivity(engine::World& world, engine::Object* holder) {
  if (!holder) return;
  if (auto* held = holder->getComponent<saveSensitivityData>()) settingsOf(world).storeSensitivity(held->sliderValue);
}

void clickOptionButtonIG::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

void clickOptionButtonIG::TaskOnClick() {
  time().timeScale = 0;
  controls.optionMenu->setActive(true);
  changeHostState(*this, host_state::kOptionsOpened);
  controls.optionButton->setActive(false);
  // The handler runs on every opening; without this, new flags would land behind the old ones and
  // closing would read the old.
  wasShowing.clear();
  for (engine::Object* o : controls.hidden()) {
    // The state has to be read before the control is hidden, or every flag would be false.
    wasShowing.push_back(o->activeSelf());
    o->setActive(false);
  }
  gameClick(*controls.soundHolder);
}

void clickOptionButtonIG::fields(engine::Fields& f) {
  controls.listFields(f);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

void closeOptionMenuIG::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

void closeOptionMenuIG::TaskOnClick() {
  time().timeScale = 1;
  controls.optionMenu->setActive(false);
  controls.optionButton->setActive(true);
  // The car's controls outside the car, or the crouch button before he is up, would be wrong:
  // what the options covered comes back, nothing more.
  const std::vector<bool>* showing = nullptr;
  if (auto* opener = openButton->getComponent<clickOptionButtonIG>()) showing = &opener->wasShowing;
  std::vector<engine::Object*> covered = controls.hidden();
  // A control returns unless its flag says it was hidden: flags of true, false, true, true, true
  // bring back all but the crouch button. With no opener component, or no flag at that index, the
  // control is shown.
  for (std::size_t i = 0; i < covered.size(); ++i)
    covered[i]->setActive(!showing || i >= showing->size() || (*showing)[i]);
  storeHeldSensitivity(world(), savedValue.get());
  gameClick(*controls.soundHolder);
}

void closeOptionMenuIG::fields(engine::Fields& f) {
  controls.listFields(f);
  LH_FIELD(f, savedValue);
  LH_FIELD(f, openButton);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

void BackToMenu::start() {
  listenToClicks(*btn1, [this] { TaskOnClick(); });
}

void BackToMenu::TaskOnClick() {
  storeHeldSensitivity(world(), savedValue.get());
  gameClick(*soundHolder);
  auto* fetch = gameController->getComponent<FetchAds>();
  // Thrown after the sensitivity is stored and the click has played, but before the menu is
  // requested or the teddy setting is reset.
  if (!fetch) throw engine::MissingReference("BackToMenu needs FetchAds on " + gameController->name());
  fetch->toMainMenu();
  settingsOf(world()).setTeddyInPlace(0);
}

void BackToMenu::fields(engine::Fields& f) {
  LH_FIELD(f, savedValue);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, gameController);
  LH_FIELD(f, btn1);
  LH_METHOD(f, TaskOnClick);
}

}  // namespace game
