/*
 * Runs the limp body from lying still to its removal. start launches lieStill, which raises
 * ragdollFade after the wait; update then counts timerCount down, thins the materials and, once
 * the time is used up, calls the subclass's startReturn before destroying the object.
 */
#include "game/state/ragdoll_fade.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_registry.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/state/morga_restart.h"

namespace game {

void limpBodyFade::start() {
  // update reads morgaRestart through this reference every frame, before any fading.
  if (engine::Object* controller = find("GameController")) gameController = engine::Ref<engine::Object>(controller);
  shader2 = engine::findShader(engine::kTransparentVertexLitShader);
  startSequence(lieStill());
}

engine::Sequence limpBodyFade::lieStill() {
  // Extreme ignores the scene's fadeStartTime and uses 15 s. ragdollFade must start out false for
  // the wait to show, as update fades whenever it is true.
  co_await engine::wait(settingsOf(world()).diffData() == kExtreme ? kExtremeLieSeconds : fadeStartTime);
  ragdollFade = true;
}

void limpBodyFade::update() {
  morgaRestart& restart = componentOn<morgaRestart>(gameController);
  if (restart.playerFallDead) ragdollFade = true;  // he died: she comes back now
  if (ragdollFade) {
    timerCount -= time().deltaTime;
    for (auto* hide : {&Bat, &Eyes, &Tand, &leg1Texture, &leg2Texture}) setActive(*hide, false);
    rend->material().setShader(shader2);
    for (auto* fading : {&ragdollTexture, &Hair}) {
      engine::Material& m = (*fading)->material();
      // Matches the default timerCount: 0.2 per second over 5 s takes alpha from 1 to 0.
      m.color.a -= kAlphaPerSecond * time().deltaTime;
    }
  }
  if (timerCount < 0) {
    ragdollFade = false;
    startReturn(restart);
    destroy(&object());
  }
}

void RagdollFade::startReturn(morgaRestart& restart) const {
  restart.setTime();
  restart.startTimer = true;
}

// Uses the second pair, setTime2 with startTimer2; the two must not be mixed with the first pair.
void RagdollShotFade::startReturn(morgaRestart& restart) const {
  restart.setTime2();
  restart.startTimer2 = true;
}

void limpBodyFade::fields(engine::Fields& f) {
  LH_FOUND_AT_START(f, gameController);
  LH_FIELD(f, ragdollFade);
  LH_FIELD(f, shader1);
  LH_FIELD(f, rend);
  LH_FIELD(f, ragdollTexture);
  LH_FIELD(f, Hair);
  LH_FIELD(f, leg1Texture);
  LH_FIELD(f, leg2Texture);
  LH_FIELD(f, Eyes);
  LH_FIELD(f, Tand);
  LH_FIELD(f, Bat);
  LH_FIELD(f, fadeStartTime);
  LH_FIELD(f, timerCount);
  LH_FIELD(f, checkFadeEarly);
}

}  // namespace game
