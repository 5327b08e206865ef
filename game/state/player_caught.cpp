#include "game/state/player_caught.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/player/camera_follow_example.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "game/state/morga_restart.h"
#include "game/state/scene_access.h"

namespace game {

using engine::Sequence;

namespace {
constexpr float kZoomRate = 100.0f;  // degrees of field of view per second
constexpr float kZoomedFov = 30.0f;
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
  writeField(*dooropener, "openDoors", "playerTaken", true);
  writeField(*seeHolder, "PickUp", "playerTaken", true);
  writeField(*seeHolder, "PickUp", "dropObject", true);
}

Sequence playerCaught::fallingDead() {
  freeze();
  gameController->sendMessage("playerStuck");
  playerHukaKnapp->sendMessage("standUp");
  auto& clips = componentOn<engine::Animation>(MainCam);
  clips.setSpeed("PlayerDie", 1);
  clips.crossFade("PlayerDie");
  // Dying while she lies knocked out brings her back at once.
  if (componentOn<EnemyAIMorga>(morga).ragdollSpawn) componentOn<morgaRestart>(gameController).playerFallDead = true;
  co_await engine::wait(0.2f);
  morgaTakePlayer = spiderBitePlayer = explodingPlayer = false;
  auto& end = componentOn<endDay>(gameController);
  end.startSequence(end.EndDay());
}

void playerCaught::startFallingDead() { startSequence(fallingDead()); }

void playerCaught::fields(engine::Fields& f) {
  f("morgaTakePlayer", morgaTakePlayer);
  f("spiderBitePlayer", spiderBitePlayer);
  f("explodingPlayer", explodingPlayer);
  f("startFOV", startFOV);
  f("stopFOV", stopFOV);
  f("speed", speed);
  f("soundPlaying", soundPlaying);
  f.foundAtStart("playerStop", playerStop);
  f.foundAtStart("playerStopscript", playerStopscript);
  f("morga", morga);
  f("player", player);
  f("footstepScriptHolder", footstepScriptHolder);
  f("gameController", gameController);
  f("soundHolder", soundHolder);
  f("dooropener", dooropener);
  f("seeHolder", seeHolder);
  f("MainCam", MainCam);
  f("joystick", joystick);
  f("swipe", swipe);
  f("duckaKnapp", duckaKnapp);
  f("playerHukaKnapp", playerHukaKnapp);
  f("optionButton", optionButton);
  f("trapButton", trapButton);
  f("trapBar", trapBar);
  f("removeBar", removeBar);
  f("bedButton1", bedButton1);
  f("bedButton2", bedButton2);
  f("bedButton3", bedButton3);
  f("CoffinButton1", CoffinButton1);
  f("CoffinButton2", CoffinButton2);
  f("CarButton", CarButton);
  f.method("fallingDead", [this] { startFallingDead(); });
}

}  // namespace game
