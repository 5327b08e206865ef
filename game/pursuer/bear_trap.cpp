/*
 * Runs a trap from creation to removal. The trigger handler sorts what touches it into player,
 * item or floor, while a shot arrives as the beartrapShot flag or a call to beartrapDestroyed.
 * Every way of springing it ends with beartrapOn set, which keeps it from being sprung again, and
 * with her being called if she exists. The update counts the remaining life down and removes the
 * trap, except while it holds the player. A second component plays an idle clip until its trap has
 * sprung.
 */
#include "game/pursuer/bear_trap.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/noise_marker.h"

namespace game {

namespace {
constexpr const char* kPursuerName = "MorgaParent";
constexpr const char* kControllerName = "GameController";
constexpr const char* kFloorTag = "golv";
constexpr engine::vec3 kHeadStanding{0, 0.786f, 0};

// A snap's marker: a current marker is superseded and stays until her patrol clears it; an old
// one alone is removed and this snap leaves none.
constexpr noise::NoiseCall kSnapCall{.clearTimerSearch = true,
                                     .clearResetSafeTimer = false,
                                     .onlyOld = noise::OnlyOld::Remove,
                                     .removeReplacedLater = false};

// Writes the reference only when the lookup succeeds, so a failed search leaves the last object
// found in place instead of clearing it.
void keepFound(engine::Component& by, engine::Ref<engine::Object>& ref, const char* name) {
  if (engine::Object* o = by.find(name)) ref = engine::Ref<engine::Object>(o);
}
}  // namespace

bool springsTrap(std::string_view itemTag) {
  return std::find(kTrapSpringingItemTags.begin(), kTrapSpringingItemTags.end(), itemTag) !=
         kTrapSpringingItemTags.end();
}

// At creation, not at the first update: a copy dropped on him may be entered in the physics step
// before that.
void BearTrap::awake() {
  Morga = engine::Ref<engine::Object>(find(kPursuerName));
  gameController = engine::Ref<engine::Object>(find(kControllerName));
  // Arms the trap as well as starting the countdown: outside a hole, the player is held only while
  // this is set.
  timerStart = true;
  findByName();
}

void BearTrap::findByName() {
  keepFound(*this, joystick, "JoystickParent");
  keepFound(*this, footstepScriptHolder, "Main Camera");
  keepFound(*this, player, "Player");
  keepFound(*this, playerHead, "CameraShakeAnim");
  keepFound(*this, crawlButtonParent, "CrouchButtonParent");
  keepFound(*this, crawlButton, "PlayerHukarSigButton");
  keepFound(*this, allBedButtons, "AllBedButtons");
}

void BearTrap::update() {
  findByName();
  // The countdown stands still while he is held, so the trap cannot vanish around him. Nothing in
  // this class clears playerStuck; whoever frees him has to.
  if (timerStart && !playerStuck) {
    timer -= time().deltaTime;
    if (timer < 0) {
      destroy(&object());
      return;
    }
  }
  // Cleared before the call so that one request is handled once. The crawling case in
  // onTriggerEnter also comes through here, a frame later.
  if (beartrapShot) {
    beartrapShot = false;
    beartrapDestroyed();
  }
}

void BearTrap::onTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.compareTag("Player")) {
    // Without her there is no hole state to read, so the player counts as outside a hole and can
    // be held.
    const bool inHole = Morga && componentOn<EnemyAIMorga>(Morga).playerInHole;
    if (inHole) {
      // Crawling over it: it snaps shut on nothing and then goes as a shot trap does.
      if (!beartrapOn) {
        snap();
        beartrapShot = true;
      }
    } else if (timerStart && !beartrapOn) {
      holdPlayer();
    }
  } else if (springsTrap(o.tag()) && !beartrapOn) {
    beartrapOn = true;
    // Replaces whatever life was left: a trap with 90 s to go is cut to 20, one with 5 s to go is
    // extended to 20.
    timer = kLifeAfterItem;
    snap();
    callHer();
  }
  // Tested apart from the branches above, so the landing sound does not depend on whether the trap
  // has sprung.
  if (o.compareTag(kFloorTag) && !BeartrapOnFloor.empty())
    componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(BeartrapOnFloor);
}

void BearTrap::holdPlayer() {
  beartrapOn = true;
  playerStuck = true;
  snap();
  if (Morga) componentOn<EnemyAIMorga>(Morga).timerSearch = 0;
  if (footstepScriptHolder) callOperation(*footstepScriptHolder, "Footsteps", "stopwalk");
  if (player) {
    componentOn<engine::CharacterController>(player).height = kTrappedHeight;
    // The three speeds are zeroed and the old values are not saved here, so the code that frees
    // him must supply them again.
    for (const char* speed : {"forwardSpeed", "backwardSpeed", "sidestepSpeed"})
      writeField(*player, "FPSControllerNEW", speed, 0);
  }
  if (playerHead) playerHead->transform().setLocalPosition(kHeadStanding);
  if (crawlButton) writeField(*crawlButton, "playerCrawl", "PlayerHukarSig", false);
  if (joystick) setActive(joystick, false);
  if (crawlButtonParent) setActive(crawlButtonParent, false);
  if (allBedButtons) setActive(allBedButtons, false);
  callHer();
  if (gameController) callOperation(*gameController, "playerInBeartrap", "playerStuck");
  object().setTag(kHoldingTag);
}

void BearTrap::beartrapDestroyed() {
  // A trap that has already sprung ignores the shot: its timer is not reset and she is not called
  // a second time.
  if (beartrapOn) return;
  beartrapOn = true;
  timer = kLifeAfterShot;
  snap();
  callHer();
}

void BearTrap::snap() {
  // A kinematic body is no longer moved by forces or gravity, so the trap stays where it snapped.
  // The body is optional.
  if (auto* body = getComponent<engine::Rigidbody>()) body->isKinematic = true;
  componentOn<engine::Animation>(engine::Ref<engine::Object>(&object())).play(kSnapClip);
  if (!ObjectLjud.empty())
    componentOn<engine::AudioSource>(engine::Ref<engine::Object>(&object())).playOneShot(ObjectLjud);
}

void BearTrap::callHer() {
  // A house without her still hears the snap; there is no one to call.
  if (!Morga) return;
  startSequence(noise::makeNoise(*this, componentOn<EnemyAIMorga>(Morga), spawnObject, kSnapCall));
}

void BearTrap::fields(engine::Fields& f) {
  LH_FIELD(f, beartrapOn);
  LH_FIELD(f, beartrapShot);
  // Entries of this kind are the references that awake() or findByName() fills.
  LH_FOUND_AT_START(f, Morga);
  LH_FIELD(f, spawnObject);
  LH_FIELD(f, ObjectLjud);
  LH_FIELD(f, BeartrapOnFloor);
  LH_FOUND_AT_START(f, joystick);
  LH_FOUND_AT_START(f, footstepScriptHolder);
  LH_FOUND_AT_START(f, player);
  LH_FOUND_AT_START(f, playerHead);
  LH_FOUND_AT_START(f, crawlButtonParent);
  LH_FOUND_AT_START(f, crawlButton);
  LH_FOUND_AT_START(f, allBedButtons);
  LH_FIELD(f, timer);
  LH_FIELD(f, timerStart);
  LH_FIELD(f, playerStuck);
  LH_FOUND_AT_START(f, gameController);
  LH_METHOD(f, beartrapDestroyed);
}

void organicBeartrap::start() {
  invoke(kLiveAfter,
         [this] { componentOn<engine::Animation>(engine::Ref<engine::Object>(&object())).play(kLiveClip); });
}

void organicBeartrap::update() {
  // Checked every frame, not once at the snap, because the delayed play from start() can come
  // after it: a trap sprung at 1 s still gets the clip at 2 s, and it is stopped here.
  auto* trap = getComponent<BearTrap>();
  if (!trap || !trap->beartrapOn) return;
  auto& anim = componentOn<engine::Animation>(engine::Ref<engine::Object>(&object()));
  if (anim.isPlaying(kLiveClip)) anim.stop(kLiveClip);
}

void organicBeartrap::fields(engine::Fields&) {}

}  // namespace game
