#include "game/state/player_dead.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/host/host_bridge.h"
#include "game/state/fetch_ads.h"

namespace game {

namespace {
struct Cutscene {
  const char* name;
  bool playerDead::*running;  // the flag others read while it runs; none for the no-pursuer one
};
constexpr Cutscene kCutscenes[] = {
    {"startEndScene", &playerDead::endSceneRunning},
    {"startEndScene2", &playerDead::endSceneRunning2},
    {"startEndScene3", &playerDead::endSceneRunning3},
    {"gameOverNoMorga", nullptr},
};
}  // namespace

engine::Sequence playerDead::startEndScene() { return cutscene(0); }
engine::Sequence playerDead::startEndScene2() { return cutscene(1); }
engine::Sequence playerDead::startEndScene3() { return cutscene(2); }
engine::Sequence playerDead::gameOverNoMorga() { return cutscene(3); }

engine::Sequence playerDead::cutscene(int which) {
  const Cutscene& scene = kCutscenes[which];
  lastCutscene = scene.name;
  // Her loose limp body would lie about in the cutscene.
  if (engine::Object* ragdoll = find("MorgaRagdoll(Clone)")) destroy(ragdoll);
  if (scene.running) {
    this->*scene.running = true;
    playerInBed->setActive(false);
  }
  blackScreenTexture->crossFadeAlpha(1, 0.5f, true);
  co_await engine::wait(0.5f);
  co_await tail();
}

engine::Sequence playerDead::tail() {
  gameOverText->setActive(true);
  changeHostState(*this, host_state::kRunEnded);
  co_await engine::wait(4);
  gameOverTexture->crossFadeAlpha(0, 2.2f, true);
  co_await engine::wait(3);
  toMainMenu();
}

// The game controller's return to the menu takes over from here.
void playerDead::toMainMenu() {
  FetchAds* fetchAds = gameController ? gameController->getComponent<FetchAds>() : nullptr;
  if (!fetchAds) {
    world().reportError(this, "toMainMenu", "the game controller has no FetchAds");
    return;
  }
  fetchAds->toMainMenu();
}

void playerDead::fields(engine::Fields& f) {
  LH_FIELD(f, blackScreenTexture);
  LH_FIELD(f, gameOverText);
  LH_FIELD(f, gameOverTexture);
  LH_FIELD(f, playerInBed);
  LH_FIELD(f, gameController);
  LH_FIELD(f, endSceneRunning);
  LH_FIELD(f, endSceneRunning2);
  LH_FIELD(f, endSceneRunning3);
  LH_FIELD(f, lastCutscene);
}

}  // namespace game
