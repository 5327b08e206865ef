/*
 * Plays the endings of a run as timed sequences over scene objects. Each staged ending calls
 * begin, switches its own set of objects on and off, spaces clips, sounds and fades with waits,
 * goes to black and then awaits tail, which reports the end and leads to the menu. Nothing puts
 * the staged objects back or clears the running flags afterwards. Fades run alongside the waits,
 * so changing one wait shifts every later step against the clips and sounds already playing.
 */
#include "game/state/player_dead.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"
#include "game/host/host_bridge.h"
#include "game/state/fetch_ads.h"

namespace game {

using engine::Sequence;
using engine::wait;

// Her loose limp body would lie about in the shot.
void playerDead::begin(const char* name) {
  lastCutscene = name;
  if (engine::Object* ragdoll = find("MorgaRagdoll(Clone)")) destroy(ragdoll);
}

// Starts the fade without waiting for it: alpha 1 is full black, 0 shows the scene. The caller's
// next wait must be at least as long as seconds if the fade is to finish before the following
// step.
void playerDead::fadeBlack(float alpha, float seconds) {
  blackScreenTexture->crossFadeAlpha(alpha, seconds, /*ignoreTimeScale=*/true);
}

Sequence playerDead::startEndScene() {
  begin("startEndScene");
  endSceneRunning = true;
  setActive(playerInBed, false);
  setActive(bloodscreenEnd, true);
  setActive(soundHolder, true);
  setActive(cam1, true);
  setActive(cellarDoor, false);
  // Off and on again, so her agent is put down where she now stands.
  setActive(morga, false);
  morga->transform().setPositionAndRotation(MorgaEndPos->transform().position(), MorgaEndPos->transform().rotation());
  setActive(morga, true);
  setActive(musicHolder, false);
  fadeBlack(0, 2);
  co_await wait(0.9f);
  gameController->sendMessage("playerHit");  // the hurt screen: her blow
  co_await wait(4);
  // The fade takes 0.5 s of the 2 s wait, so the screen has been black for 1.5 s when the cameras
  // are swapped.
  fadeBlack(1, 0.5f);
  co_await wait(2);

  // Dragged down to the cell, he comes to on its floor.
  setActive(player, false);
  setActive(cam1, false);
  setActive(cam2, true);
  co_await wait(1);
  fadeBlack(0, 3.5f);
  // Together 7.3 s on the cell floor, the last 3.8 s of them with the 3.5 s fade finished, before
  // she appears over him.
  co_await wait(3.2f);
  co_await wait(4.1f);
  setActive(morgaOverPlayer, true);
  morgaOverPlayerAnim->setSpeed("MorgaEnd", 3);
  co_await wait(0.7f);
  fadeBlack(1, 0.2f);
  co_await wait(3);
  co_await tail();
}

Sequence playerDead::startEndScene2() {
  begin("startEndScene2");
  endSceneRunning2 = true;
  setActive(playerInBed, false);
  setActive(bloodscreenEnd, true);
  setActive(BGnoiceHolder, false);
  setActive(endScene2, true);
  setActive(cellarDoor, false);
  setActive(morga, false);
  setActive(musicHolder, false);
  fadeBlack(0, 6);
  // The 6 s fade leaves 3.5 s of clear view before she moves. The cut to black starts 3 s later
  // (2.1 + 0.9), 12.5 s into the scene.
  co_await wait(9.5f);
  morgaAnimHolder->crossFade("MorgaLooking");
  co_await wait(2.1f);
  setActive(giljoSoundHolder, true);
  giljoAnimHolder->play("giljotinOn");
  morgaAnimHolder->crossFade("MorgaPullGiljotin");
  co_await wait(0.9f);
  fadeBlack(1, 0.1f);
  co_await wait(3);
  co_await tail();
}

Sequence playerDead::startEndScene3() {
  begin("startEndScene3");
  setActive(Car, false);
  // Only the position is reset; the car keeps the rotation it had.
  Car->transform().setPosition(CarStartPos->transform().position());
  setActive(Car, true);
  endSceneRunning3 = true;
  setActive(playerInBed, false);
  setActive(bloodscreenEnd, true);
  setActive(PlayerendScene3, true);
  setActive(cellarDoor, false);
  setActive(morga, false);
  setActive(carSensors, false);
  // The bumper may have come off and the bonnet may be gone with the player's repairs.
  if (find("CarBumper")) setActive(carBumper, false);
  // The lookup by name only decides whether the step runs; the clip plays on the wired Motorhuv
  // reference.
  if (find("MotorhuvCar")) componentOn<engine::Animation>(Motorhuv).play("motorhuvClose");
  setActive(carEngineStart, true);
  setActive(carEngineSound, true);
  fadeBlack(0, 6);
  co_await wait(7.5f);
  setActive(morgaInCar, true);
  co_await wait(7);
  auto& drive = componentOn<engine::Animation>(Car);
  drive.play("CarReverse");
  setActive(carReverseSound, true);
  co_await wait(5);
  // The sound leads the forward clip by 0.3 s. Black and the crash sound start together 0.7 s into
  // the clip, so the impact is heard rather than seen.
  setActive(carForwardSound, true);
  co_await wait(0.3f);
  drive.play("CarForward");
  co_await wait(0.7f);
  fadeBlack(1, 0.1f);
  setActive(carCrashSound, true);
  co_await wait(3);
  co_await tail();
}

Sequence playerDead::gameOverNoMorga() {
  begin("gameOverNoMorga");
  co_await tail();
}

Sequence playerDead::tail() {
  gameOverText->setActive(true);
  // The host hears of the end as the image appears, 7 s before the menu call (4 + 3).
  changeHostState(*this, host_state::kRunEnded);
  co_await wait(4);
  // The 2.2 s fade fits in the 3 s wait, leaving 0.8 s with the image gone.
  gameOverTexture->crossFadeAlpha(0, 2.2f, /*ignoreTimeScale=*/true);
  co_await wait(3);
  toMainMenu();
}

// The game controller's return to the menu takes over from here.
void playerDead::toMainMenu() {
  FetchAds* fetchAds = gameController ? gameController->getComponent<FetchAds>() : nullptr;
  // Also covers an unset controller: the error is reported and the game stays on this last screen.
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
  LH_FIELD(f, bloodscreenEnd);
  LH_FIELD(f, playerInBed);
  LH_FIELD(f, player);
  LH_FIELD(f, morga);
  LH_FIELD(f, MorgaEndPos);
  LH_FIELD(f, cellarDoor);
  LH_FIELD(f, cam1);
  LH_FIELD(f, cam2);
  LH_FIELD(f, morgaOverPlayer);
  LH_FIELD(f, morgaOverPlayerAnim);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, musicHolder);
  LH_FIELD(f, BGnoiceHolder);
  LH_FIELD(f, endScene2);
  LH_FIELD(f, morgaAnimHolder);
  LH_FIELD(f, giljoAnimHolder);
  LH_FIELD(f, giljoSoundHolder);
  LH_FIELD(f, PlayerendScene3);
  LH_FIELD(f, Car);
  LH_FIELD(f, CarStartPos);
  LH_FIELD(f, carSensors);
  LH_FIELD(f, carBumper);
  LH_FIELD(f, Motorhuv);
  LH_FIELD(f, morgaInCar);
  LH_FIELD(f, carEngineStart);
  LH_FIELD(f, carEngineSound);
  LH_FIELD(f, carReverseSound);
  LH_FIELD(f, carForwardSound);
  LH_FIELD(f, carCrashSound);
  LH_FIELD(f, gameController);
  LH_FIELD(f, endSceneRunning);
  LH_FIELD(f, endSceneRunning2);
  LH_FIELD(f, endSceneRunning3);
  LH_FIELD(f, lastCutscene);
}

}  // namespace game
