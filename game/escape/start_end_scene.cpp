/*
 * Plays the end scene as one of two timed sequences. start() picks one from the stored teddy
 * setting; it arranges objects, camera and text, fades in from black, and raises fog or
 * vesslinFade, which update() turns into gradual change frame by frame. Both sequences finish with
 * a fade to black and readyToMainMenu().
 */
#include "game/escape/start_end_scene.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/host/host_bridge.h"

namespace game {

using engine::Sequence;
using engine::wait;

namespace {
constexpr float kFadeFromBlack = 3.0f;
constexpr float kFadeToBlack = 3.0f;
constexpr float kLastFadeSpeed = 0.6f;
}  // namespace

bool startEndScene::practice() const { return settingsOf(world()).diffData() == kPractice; }

void startEndScene::start() {
  // Only a stored 1 picks the teddy ending; any other value plays the ordinary one.
  if (settingsOf(world()).teddyInPlace() == 1)
    startSequence(startTheEnd2());
  else
    startSequence(startTheEnd1());
}

void startEndScene::update() {
  const float dt = time().deltaTime;
  if (fog) {
    engine::RenderSystem* render = engine::renderOf(world());
    if (!render) throw engine::MissingReference("no render system for the end scene's fog");
    // At 9 units a second, an end distance of 90 would take 10 seconds to close.
    render->fog.endDistance -= kFogCloseRate * dt;
    if (render->fog.endDistance <= 0) {
      // The last step can overshoot, so the distance is pinned to 0, and clearing the flag ends
      // the work on the fog.
      render->fog.endDistance = 0;
      fog = false;
    }
  }
  if (vesslinFade) {
    engine::Material& picture = vesslinTexture->material();
    engine::Color c = picture.color;
    // With fadeSpeed at 1, a picture that starts opaque reaches alpha 0 after about 3.3 seconds.
    c.a -= kVesslinFadeRate * dt * fadeSpeed;
    picture.color = c;
  }
}

// The waits add up to 7 + 2 + 1 + 7 = 17 seconds. Practice has no fog, animation or sound effects
// and waits 6 more in step 4, 23 in all.
Sequence startEndScene::startTheEnd1() {
  const bool practising = practice();
  // 1.
  if (practising) {
    setActive(morga1, false);
    setActive(morga3Home, true);
    setActive(theEndText2, true);
  } else {
    setActive(morga1, true);
    setActive(theEndText1, true);
  }
  setActive(cam1, true);
  setActive(morga2, false);
  setActive(cam2, false);
  blackScreen->crossFadeAlpha(0, kFadeFromBlack, false);
  // Counted from the start of the fade, so 3 seconds of fading leave about 4 of clear view.
  co_await wait(7);
  // 2.
  if (!practising) fog = true;
  co_await wait(2);
  // 3. She comes for the camera.
  if (!practising) {
    morga1Anim->play("MorgaMoveCamera");
    morgaAnim->play("idle");
  }
  co_await wait(1);
  // 4.
  if (!practising)
    setActive(soundEffects, true);
  else
    co_await wait(6);
  // 5.
  fadeBlackSpeed = kLastFadeSpeed;
  blackScreen->crossFadeAlpha(1, kFadeToBlack, false);
  // The fade takes 3 of these 7 seconds; the rest stays black before the menu loads.
  co_await wait(7);
  readyToMainMenu();
}

// Runs as long as the other ending: 7 + 3 + 7 = 17 seconds, or 23 in Practice. The picture fades
// in both modes, the fog closes in only outside Practice.
Sequence startEndScene::startTheEnd2() {
  const bool practising = practice();
  // 1.
  setActive(morga2, true);
  if (practising) {
    setActive(MorgaGoneTeddy, true);
    setActive(morga2Gone, false);
    setActive(teddy, false);
    setActive(morga3Home, true);
    setActive(theEndText2, true);
  } else {
    setActive(theEndText1, true);
    setActive(MorgaGoneTeddy, false);
    setActive(teddy, true);
  }
  setActive(cam2, true);
  setActive(morga1, false);
  setActive(cam1, false);
  blackScreen->crossFadeAlpha(0, kFadeFromBlack, false);
  co_await wait(7);
  // 2.
  vesslinFade = true;
  if (!practising) fog = true;
  co_await wait(3);
  // 3. The teddy stays with her: the next escape plays the ordinary ending unless it is put back.
  settingsOf(world()).setTeddyInPlace(0);
  fadeBlackSpeed = kLastFadeSpeed;
  if (practising) co_await wait(6);
  // 4.
  blackScreen->crossFadeAlpha(1, kFadeToBlack, false);
  co_await wait(7);
  readyToMainMenu();
}

void startEndScene::readyToMainMenu() {
  // Time scale belongs to the world's clock, so it is put back to normal here and the menu does
  // not inherit a changed speed.
  time().timeScale = 1;
  changeHostState(*this, host_state::kMainMenu);
  world().loadScene("Menu");
}

void startEndScene::fields(engine::Fields& f) {
  LH_FIELD(f, fog);
  LH_FIELD(f, vesslinFade);
  LH_FIELD(f, fadeSpeed);
  LH_FIELD(f, fadeBlackSpeed);
  LH_FIELD(f, blackScreen);
  LH_FIELD(f, morga1);
  LH_FIELD(f, morga1Anim);
  LH_FIELD(f, morga2);
  LH_FIELD(f, morga2Gone);
  LH_FIELD(f, morga3Home);
  LH_FIELD(f, MorgaGoneTeddy);
  LH_FIELD(f, teddy);
  LH_FIELD(f, cam1);
  LH_FIELD(f, cam2);
  LH_FIELD(f, morgaAnim);
  LH_FIELD(f, soundEffects);
  LH_FIELD(f, vesslinTexture);
  LH_FIELD(f, theEndText1);
  LH_FIELD(f, theEndText2);
  LH_METHOD(f, readyToMainMenu);
}

}  // namespace game
