/*
 * Two components polled each frame free the player together, sharing the gauge and two flags. The
 * look side casts a ray and, on a trap that holds him, sets seeTrap on the press side. Only then
 * does the press side read touches and the key, and it answers through destroyTrap on the look
 * side. The look side fills the gauge while that flag is set, and the press side drains it while
 * nothing presses. A full gauge destroys the trap and gives back his speeds, controls and height.
 */
#include "game/pursuer/trap_freeing.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/pursuer/bear_trap.h"

namespace game {

namespace {
// Paired by index with kSpeeds below, so both arrays must keep the same order and length.
constexpr float kStanding[] = {5, 4, 5};  // forward, backward, sidestep
constexpr const char* kSpeeds[] = {"forwardSpeed", "backwardSpeed", "sidestepSpeed"};
}  // namespace

// 256 is bit 8 alone, so the inverted mask has every bit but that one set. The field therefore
// names the layers to skip until this runs, and the layers to hit afterwards.
void seeBearTrap::awake() { layerMask = ~layerMask; }

removeBeartrap& seeBearTrap::pressSide() {
  auto* press = button->object().getComponent<removeBeartrap>();
  if (!press) throw engine::MissingReference("removeBeartrap is not on " + button->object().name());
  return *press;
}

void seeBearTrap::showHint(bool on) {
  button->setEnabled(on);
  if (gaugeFrame) gaugeFrame->setEnabled(on);
}

void seeBearTrap::update() {
  if (playerTaken) return;
  // The hint's enabled state doubles as the memory that a trap was seen, so the search by tag runs
  // only while the hint is up.
  if (button->enabled() && !findWithTag(BearTrap::kHoldingTag)) letGo();
  const engine::Transform& ray = SeeRay->transform();
  auto hit = engine::physics(world()).raycast(ray.position(), ray.forward(), kRayLength, layerMask);
  // Looking away only stops the filling here. The hint and seeTrap stay set until the trap comes
  // off or is gone.
  if (!hit || !hit->object->compareTag(BearTrap::kHoldingTag)) return;
  showHint(true);
  pressSide().seeTrap = true;
  if (!destroyTrap) return;
  // At 0.5 per second an empty gauge needs 2 s of pressing with the ray on the trap.
  removeBar->setFillAmount(removeBar->fillAmount() + kFillPerSecond * time().deltaTime);
  if (removeBar->fillAmount() < 1) return;
  // Emptied at once so that the next trap starts from 0.
  removeBar->setFillAmount(0);
  freePlayer(*hit->object);
}

void seeBearTrap::freePlayer(engine::Object& trap) {
  destroy(&trap);
  for (int i = 0; i < 3; ++i) writeField(*player, "FPSControllerNEW", kSpeeds[i], kStanding[i]);
  setActive(joystick, true);
  setActive(crawlButton, true);
  setActive(allBedButtons, true);
  pressSide().seeTrap = false;
  componentOn<engine::CharacterController>(player).height = kStandingHeight;
  showHint(false);
  destroyTrap = false;
  // A non-zero nightmare setting picks the organic sound; an empty name plays nothing.
  const engine::SoundName& sound =
      settingsOf(world()).nightMareOnOff() != 0 ? removeBeartrapOrganicSound : removeBeartrapSound;
  if (!sound.empty()) componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(sound);
}

// The trap that held him went some other way (a capture's day end removes it): what freeing
// would have put back and the day end does not, so the next morning he stands up and the hint is gone.
void seeBearTrap::letGo() {
  // The gauge is not touched here: with seeTrap false, the press side's own update sets it to 0.
  componentOn<engine::CharacterController>(player).height = kStandingHeight;
  pressSide().seeTrap = false;
  showHint(false);
  destroyTrap = false;
}

void seeBearTrap::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, button);
  LH_FIELD(f, removeBar);
  LH_OPTIONAL(f, gaugeFrame);
  LH_FIELD(f, SeeRay);
  LH_FIELD(f, destroyTrap);
  LH_FIELD(f, playerTaken);
  LH_FIELD(f, player);
  LH_FIELD(f, joystick);
  LH_FIELD(f, crawlButton);
  LH_FIELD(f, allBedButtons);
  LH_FIELD(f, removeBeartrapSound);
  LH_FIELD(f, removeBeartrapOrganicSound);
}

// Only a resting finger presses; one that rested keeps pressing while it moves, until it lifts.
// On the desktop, holding Enter is that finger.
void removeBeartrap::readFingers() {
  const engine::InputSystem* input = engine::inputOf(world());
  if (!input) return;
  for (const engine::Touch& t : input->touches()) {
    if (t.phase == engine::TouchPhase::Stationary) {
      PressButton = rayHolder->destroyTrap = true;
    } else if (t.phase == engine::TouchPhase::Ended) {
      PressButton = rayHolder->destroyTrap = false;
    }
  }
  // Read after the touches, so a held key wins over a finger lifted in the same frame.
  const bool keyDown = input->keyHeld("skip");
  if (keyDown) {
    PressButton = rayHolder->destroyTrap = true;
  } else if (keyWasDown_) {
    PressButton = rayHolder->destroyTrap = false;  // Enter let go: the finger lifted
  }
  keyWasDown_ = keyDown;
}

void removeBeartrap::update() {
  if (playerTaken) return;
  if (!seeTrap) {
    removeBar->setFillAmount(0);
    rayHolder->destroyTrap = false;
    return;
  }
  readFingers();
  if (!PressButton) {
    // Draining is twice as fast as filling: a half-full gauge, 1 s of pressing, is empty after 0.5
    // s.
    removeBar->setFillAmount(removeBar->fillAmount() - kDrainPerSecond * time().deltaTime);
    rayHolder->destroyTrap = false;
  }
}

void removeBeartrap::fields(engine::Fields& f) {
  LH_FIELD(f, layerMask);
  LH_FIELD(f, removeBar);
  LH_FIELD(f, PressButton);
  LH_FIELD(f, rayHolder);
  LH_FIELD(f, seeTrap);
  LH_FIELD(f, playerTaken);
}

}  // namespace game
