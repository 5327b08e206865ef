/*
 * Leaves the run for the menu scene: the cover goes up first, then the host is told, then the
 * scene is loaded.
 */
#include "game/state/fetch_ads.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/host/host_bridge.h"

namespace game {

void FetchAds::toMainMenu() {
  time().timeScale = 1;
  blackScreen->setActive(true);
  optionMenu->setActive(false);
  morga->setActive(false);
  readyToMainMenu();
}

void FetchAds::readyToMainMenu() {
  // Set here as well, because this method can be entered without toMainMenu().
  time().timeScale = 1;
  changeHostState(*this, host_state::kMainMenu);
  world().loadScene("Menu");
}

void FetchAds::fields(engine::Fields& f) {
  LH_FIELD(f, blackScreen);
  LH_FIELD(f, optionMenu);
  LH_FIELD(f, morga);
}

}  // namespace game
