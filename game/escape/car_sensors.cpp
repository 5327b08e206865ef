/*
 * Decides what happens when the car runs into something at either end, and when it hits the
 * pursuer. A hit at the front or back stops the car through checkTheCar and offers the drive in
 * the other direction, so the player goes back and forth between the two sensors. With the garage
 * door open, front hits wear the wall down in steps until the car breaks through and the escape
 * camera takes over. The hit on the pursuer is only a flag set on her.
 */
#include "game/escape/car_sensors.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/escape/check_the_car.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

// Trigger colliders tagged as the car are left out, so only a solid part of it counts.
bool isCarBody(const engine::Collider& collider) { return !collider.isTrigger && collider.object().compareTag("car"); }

namespace {
// The car has stopped against something: it may go the other way next.
void stopped(engine::Object& gameController, bool facingWall) {
  // The front sensor passes true, which leaves only reverse allowed; the back sensor passes false,
  // which leaves only forward.
  auto& car = componentOn<checkTheCar>(engine::Ref<engine::Object>(&gameController));
  car.reverseOK = facingWall;
  car.forwardOK = !facingWall;
  car.carMoving = false;
}
}  // namespace

void carFrontSensor::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer > kHintSeconds) {
    textTimerOnOff = false;
    textTimer = 0;
    setActive(shouldOpenDoorFirstText, false);
  }
}

void carFrontSensor::onTriggerEnter(engine::Collider& other) {
  if (isCarBody(other)) startSequence(carHit());
}

void carFrontSensor::jolt(const engine::Ref<engine::Object>& crash) {
  headAnim->play("HeadForward");
  setActive(carForwardSound, false);
  setActive(engineOnSound, true);
  setActive(crash, true);
  // Switched off until the next drive turns them on again, so that one stop does not go on giving
  // hits.
  setActive(CarHitTriggers, false);
}

// With the garage door shut a hit only jolts the car and the count stays as it is. With it open,
// the first hit takes the count from 0 to 1 and the second from 1 to 2, each with a more broken
// texture; the hit after that breaks through. forwardCar reads the same 2 to choose the escape
// clip, so the two must change together.
engine::Sequence carFrontSensor::carHit() {
  stopped(*gameController, true);
  if (!garagedoorOpen) {
    jolt(crashSoundPort);
  } else if (hitGaragedoorCounter == 0) {
    hitGaragedoorCounter = 1;
    componentOn<engine::MeshRenderer>(brickWallStart).material().mainTexture = brokenTextureMin;
    setActive(dust1, true);
    jolt(crashSound);
  } else if (hitGaragedoorCounter == 1) {
    componentOn<engine::MeshRenderer>(brickWallStart).material().mainTexture = brokenTextureMax;
    hitGaragedoorCounter = 2;
    setActive(dust2, true);
    jolt(crashSound);
  } else {
    breakThrough();
    // Leaving here skips the wait and the button changes below, so no drive or way out is offered
    // during the escape.
    co_return;
  }
  co_await engine::wait(kSettle);
  setActive(forwardButton, false);
  setActive(ReverseButton, true);
  setActive(outOffCarButton, true);
  // The hint is given once, at the first hit against the shut door; update hides it again after
  // kHintSeconds.
  if (!garagedoorOpen && !textShown) {
    textShown = true;
    setActive(shouldOpenDoorFirstText, true);
    textTimer = 0;
    textTimerOnOff = true;
  }
}

void carFrontSensor::breakThrough() {
  setActive(brickWallStart, false);
  // Showing the broken wall is also the sign motorhuvLoss waits for to throw the bonnet off.
  setActive(brickWallBroken, true);
  setActive(camInCar, false);
  setActive(morga, false);
  // In practice the camera without the pursuer is used. The ending sequence sits on the escape
  // cameras and starts as one is switched on.
  if (settingsOf(world()).diffData() == kPractice)
    setActive(escapeCamNoMorga, true);
  else
    setActive(escapeCam, true);
  engine::RenderSystem* render = engine::renderOf(world());
  if (!render) throw engine::MissingReference("no render system for the car's escape");
  render->fog.enabled = false;
  // A ragdoll of her may be lying in the scene; it is removed if found, and finding none is fine.
  if (engine::Object* ragdoll = find("MorgaRagdoll(Clone)")) destroy(ragdoll);
  setActive(crashSound, true);
  setActive(CarHitTriggers, false);
}

void carFrontSensor::fields(engine::Fields& f) {
  LH_FIELD(f, garagedoorOpen);
  LH_FIELD(f, hitGaragedoorCounter);
  LH_FIELD(f, textTimerOnOff);
  LH_FIELD(f, textTimer);
  LH_FIELD(f, textShown);
  LH_FIELD(f, gameController);
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, ReverseButton);
  LH_FIELD(f, outOffCarButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, brickWallStart);
  LH_FIELD(f, brickWallBroken);
  LH_FIELD(f, brokenTextureMin);
  LH_FIELD(f, brokenTextureMax);
  LH_FIELD(f, camInCar);
  LH_FIELD(f, escapeCam);
  LH_FIELD(f, escapeCamNoMorga);
  LH_FIELD(f, morga);
  LH_FIELD(f, dust1);
  LH_FIELD(f, dust2);
  LH_FIELD(f, headAnim);
  LH_FIELD(f, carForwardSound);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, crashSound);
  LH_FIELD(f, crashSoundPort);
  LH_FIELD(f, CarHitTriggers);
  LH_FIELD(f, shouldOpenDoorFirstText);
}

// Unlike the front, this end has no wait: the buttons change at once. Each knock runs the part
// above the bakluckaLoss check, and only the first goes on to the lid.
void carBackSensor::onTriggerEnter(engine::Collider& other) {
  if (!isCarBody(other)) return;
  stopped(*gameController, false);
  headAnim->play("HeadBackward");
  setActive(forwardButton, true);
  setActive(ReverseButton, false);
  setActive(outOffCarButton, true);
  setActive(optionButton, true);
  setActive(carReverseSound1, false);
  setActive(engineOnSound, true);
  setActive(crashSound, true);
  setActive(CarHitTriggers, false);
  if (bakluckaLoss) return;
  // The boot lid comes off at the first knock and falls free of the car.
  bakluckaLoss = true;
  baklucka->setParent(nullptr);
  auto* body = baklucka->getComponent<engine::Rigidbody>();
  // The lid may come without a body, so one is added before physics takes it over.
  if (!body) body = baklucka->addComponent<engine::Rigidbody>();
  body->isKinematic = false;
  baklucka->setTag("Untagged");
  destroy(baklucka.get(), kLidGone);
}

void carBackSensor::fields(engine::Fields& f) {
  LH_FIELD(f, bakluckaLoss);
  LH_FIELD(f, gameController);
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, ReverseButton);
  LH_FIELD(f, outOffCarButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, baklucka);
  LH_FIELD(f, headAnim);
  LH_FIELD(f, carReverseSound1);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, crashSound);
  LH_FIELD(f, CarHitTriggers);
}

// Looks her up by name each frame, so a pursuer who appears later is still found. When the search
// finds nothing, the last reference is kept.
void carHitMorga::update() {
  if (engine::Object* parent = find("MorgaParent")) morga = engine::Ref<engine::Object>(parent);
}

void carHitMorga::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("morga") || noMoreHit) return;
  if (!morga) return;
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  // Returning before noMoreHit is set keeps the one hit unspent: a touch while she stands beside
  // the car does not count, and a later one still can.
  if (her.morgaStandBesideCar) return;
  noMoreHit = true;
  her.hitByCar = true;
}

void carHitMorga::fields(engine::Fields& f) {
  LH_FIELD(f, noMoreHit);
  LH_FOUND_AT_START(f, morga);
}

}  // namespace game
