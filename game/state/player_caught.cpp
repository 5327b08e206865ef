#include "game/state/player_caught.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"
#include "game/state/end_day.h"
#include "game/state/morga_restart.h"

namespace game {

using engine::Sequence;

namespace {
constexpr float kZoomRate = 100.0f;  // degrees of field of view per second
constexpr float kZoomedFov = 30.0f;
constexpr float kRestFov = 60.0f;
constexpr float kStrikeLands = 0.8f;  // the striking capture: her blow, then the death tilt
constexpr float kHandOver = 0.2f;
}  // namespace

void playerCaught::start() {
  if (engine::Object* camera = find("Main Camera")) {
    playerStop = engine::Ref<engine::Object>(camera);
    playerStopscript = engine::Ref<CameraFollowExample>(camera->getComponent<CameraFollowExample>());
  }
}

void playerCaught::update() {
  // A hidden player has his object switched off: while he is up and about, he hides nowhere.
  if (object().activeInHierarchy()) {
    EnemyAIMorga& m = componentOn<EnemyAIMorga>(morga);
    m.playerHidingUnderBed = m.playerHidingInCoffin = m.playerHidingInCoffinBackyard = m.playerHidingInCar = false;
    m.hidingUnderBed1 = m.hidingUnderBed2 = m.hidingUnderBed3 = false;
    m.hidingInCoffin4 = m.hidingInCoffinBY = m.hidingInCar = false;
  }
  // One request at a time: two at once start nothing until one is cleared. A request stays set
  // until its sequence hands over, so the sequence starts again every frame until then; the
  // freeze is idempotent and the sound has its own guard.
  const int requests = int(morgaTakePlayer) + int(spiderBitePlayer) + int(explodingPlayer);
  if (requests == 1) {
    if (morgaTakePlayer) {
      startSequence(faceMorga());
    } else {
      componentOn<EnemyAIMorga>(morga).dontHitPlayer = true;
      startSequence(spiderBitePlayer ? faceSpider() : playerExplode());
    }
  }
  if (startFOV && !stopFOV) {
    auto& camera = componentOn<engine::Camera>(playerStop);
    camera.fieldOfView -= kZoomRate * time().deltaTime;
    if (camera.fieldOfView <= kZoomedFov) {
      stopFOV = true;
      startFOV = false;
    }
  }
}

// Every capture begins the same way: the player stops, the controls go, the held item drops.
void playerCaught::freeze() {
  if (auto* steps = optionalOn<Footsteps>(footstepScriptHolder)) steps->stopwalk();
  if (auto* movement = optionalOn<FPSControllerNEW>(player))
    movement->forwardSpeed = movement->backwardSpeed = movement->sidestepSpeed = 0;
  for (auto* hide : {&joystick, &swipe, &duckaKnapp, &optionButton}) setActive(*hide, false);
  if (playerStopscript) playerStopscript->setEnabled(false);
  setActive(trapButton, false);
  componentOn<engine::Image>(removeBar).setFillAmount(0);
  for (auto* hide : {&trapBar, &bedButton1, &bedButton2, &bedButton3}) setActive(*hide, false);
  componentOn<openDoors>(dooropener).playerTaken = true;
  if (auto* hand = optionalOn<PickUp>(seeHolder)) hand->playerTaken = hand->dropObject = true;
}

// One turning step of his eye towards `at`, at `speed` radians per second. A point that has gone
// (a spider destroyed) keeps his view where it is; the rest of the capture goes on.
void playerCaught::turnEyeTowards(const engine::Ref<engine::Object>& at) {
  if (!playerEye || !at) return;
  engine::Transform& eye = playerEye->transform();
  const engine::vec3 to = at->transform().position() - eye.position();
  if (to == engine::vec3(0.0f)) return;
  const engine::vec3 ahead = engine::rotateTowards(eye.forward(), glm::normalize(to), speed * time().deltaTime);
  eye.setRotation(engine::lookRotation(ahead));
}

void playerCaught::dieClip() {
  auto& clips = componentOn<engine::Animation>(MainCam);
  clips.setSpeed("PlayerDie", 1);
  clips.crossFade("PlayerDie");
}

// The day end lives on the game controller, so switching the player off cannot cut it; its own
// guard ignores the requests of the sequences started on later frames.
void playerCaught::handOverToDayEnd() {
  morgaTakePlayer = spiderBitePlayer = explodingPlayer = false;
  auto& end = componentOn<endDay>(gameController);
  end.startSequence(end.EndDay());
}

Sequence playerCaught::faceMorga() {
  turnEyeTowards(morgaEye);
  freeze();
  for (auto* hide : {&CoffinButton1, &CoffinButton2, &CarButton}) setActive(*hide, false);
  gameController->sendMessage("playerHit");
  if (!soundPlaying) {
    soundPlaying = true;
    auto& sounds = componentOn<soundEffects>(soundHolder);
    if (settingsOf(world()).nightMareOnOff() == 1)
      sounds.playerCaughtNightmare();
    else
      sounds.playerCaught();
  }
  if (componentOn<EnemyAIMorga>(morga).playerCaughtLastTime) {
    co_await engine::wait(kStrikeLands);
    componentOn<engine::Camera>(playerStop).fieldOfView = kRestFov;
    dieClip();
  }
  co_await engine::wait(kHandOver);
  handOverToDayEnd();
}

Sequence playerCaught::faceSpider() {
  turnEyeTowards(spiderPos);
  freeze();
  for (auto* hide : {&CoffinButton1, &CoffinButton2, &CarButton}) setActive(*hide, false);
  soundPlaying = true;  // the spider's bite has its own sound
  if (componentOn<EnemyAIMorga>(morga).playerCaughtLastTime) dieClip();
  co_await engine::wait(kHandOver);
  handOverToDayEnd();
}

Sequence playerCaught::dieOnTheSpot() {
  freeze();
  gameController->sendMessage("playerStuck");
  playerHukaKnapp->sendMessage("standUp");
  dieClip();
  // Dying while she lies knocked out brings her back at once.
  if (componentOn<EnemyAIMorga>(morga).ragdollSpawn) componentOn<morgaRestart>(gameController).playerFallDead = true;
  co_await engine::wait(kHandOver);
  handOverToDayEnd();
}

Sequence playerCaught::fallingDead() { return dieOnTheSpot(); }
Sequence playerCaught::playerExplode() { return dieOnTheSpot(); }

void playerCaught::startFallingDead() { startSequence(fallingDead()); }

void playerCaught::fields(engine::Fields& f) {
  LH_FIELD(f, morgaTakePlayer);
  LH_FIELD(f, spiderBitePlayer);
  LH_FIELD(f, explodingPlayer);
  LH_FIELD(f, startFOV);
  LH_FIELD(f, stopFOV);
  LH_FIELD(f, speed);
  LH_FIELD(f, soundPlaying);
  LH_FOUND_AT_START(f, playerStop);
  LH_FOUND_AT_START(f, playerStopscript);
  LH_FIELD(f, morga);
  LH_FIELD(f, player);
  LH_FIELD(f, footstepScriptHolder);
  LH_FIELD(f, gameController);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, dooropener);
  LH_FIELD(f, seeHolder);
  LH_FIELD(f, MainCam);
  LH_FIELD(f, morgaEye);
  LH_FIELD(f, spiderPos);
  LH_FIELD(f, playerEye);
  LH_FIELD(f, joystick);
  LH_FIELD(f, swipe);
  LH_FIELD(f, duckaKnapp);
  LH_FIELD(f, playerHukaKnapp);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, trapButton);
  LH_FIELD(f, trapBar);
  LH_FIELD(f, removeBar);
  LH_FIELD(f, bedButton1);
  LH_FIELD(f, bedButton2);
  LH_FIELD(f, bedButton3);
  LH_FIELD(f, CoffinButton1);
  LH_FIELD(f, CoffinButton2);
  LH_FIELD(f, CarButton);
  f.method("fallingDead", [this] { startFallingDead(); });
  f.method("faceMorga", [this] { startSequence(faceMorga()); });
  f.method("faceSpider", [this] { startSequence(faceSpider()); });
  f.method("playerExplode", [this] { startSequence(playerExplode()); });
}

}  // namespace game
