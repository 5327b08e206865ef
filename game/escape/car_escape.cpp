/*
 * Plays the ending after the car's escape and sheds the car's loose parts. The ending is a timed
 * sequence that starts when its object is enabled. The bumper and the bonnet each come loose once,
 * guarded by a flag: they are unparented, handed to physics and destroyed after a delay.
 */
#include "game/escape/car_escape.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/state/fetch_ads.h"

namespace game {

void theEndCarEscape::onEnable() { startSequence(theEnd()); }

// With the defaults the words show 3 seconds after enabling, and the return to the menu follows 4
// seconds later, at 7.
engine::Sequence theEndCarEscape::theEnd() {
  co_await engine::wait(time);
  setActive(theEndText, true);
  co_await engine::wait(time2);
  componentOn<FetchAds>(GameController).toMainMenu();
  settingsOf(world()).setTeddyInPlace(0);
}

void theEndCarEscape::fields(engine::Fields& f) {
  LH_FIELD(f, GameController);
  LH_FIELD(f, theEndText);
  LH_FIELD(f, time);
  LH_FIELD(f, time2);
}

void carbumberTrigger::onTriggerEnter(engine::Collider& other) {
  if (bumperLoose || !other.object().compareTag("Player")) return;
  bumperLoose = true;
  bumper->setParent(nullptr);
  componentOn<engine::Rigidbody>(bumper).isKinematic = false;
  destroy(bumper.get(), kBumperGone);
  object().setActive(false);
}

void carbumberTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, bumperLoose);
  LH_FIELD(f, bumper);
}

void motorhuvLoss::update() {
  // The front sensor's breakThrough shows brickWallBroken; this check each frame picks that up.
  if (loose || !brickWallBroken->activeSelf()) return;
  loose = true;
  // The hinge does not turn with the lid: its axes are the car's, which faces its -z.
  const engine::Transform& car = transform();
  const engine::vec3 ahead = -car.forward();
  // The animation is switched off first so that its clips cannot work against the physics body.
  if (auto* anim = motorhuv->getComponent<engine::Animation>()) anim->setEnabled(false);
  motorhuv->setParent(nullptr);
  motorhuv->setTag("Untagged");
  auto* body = motorhuv->getComponent<engine::Rigidbody>();
  if (!body) body = motorhuv->addComponent<engine::Rigidbody>();
  body->isKinematic = false;
  // With the car's forward at (0, 0, 1), ahead is (0, 0, -1) and the bonnet leaves at (0, 5, -2).
  body->setVelocity(ahead * kThrownAhead + engine::vec3(0, kThrownUp, 0));
  body->setAngularVelocity(car.right() * kTumble);
  destroy(motorhuv.get(), kBonnetGone);
}

void motorhuvLoss::fields(engine::Fields& f) {
  LH_FIELD(f, loose);
  LH_FIELD(f, motorhuv);
  LH_FIELD(f, brickWallBroken);
}

}  // namespace game
