/*
 * Runs a prison door that can open and close by its clips or break out of its frame. update()
 * polls the clips and starts a settle sequence for each move, until sprint1Bort and sprint2Bort
 * are both set; then breakLoose() takes over, drops the door and removes it. onTriggerEnter() lets
 * the pursuer open it and handles pass-through. sprintScript drops and removes its own object in a
 * similar way once its clip plays.
 */
#include "game/doors/prison_door.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

using engine::Sequence;
using engine::wait;

void prisonDoorOpenClose::start() {
  clips_ = getComponent<engine::Animation>();
  if (!clips_) throw engine::MissingReference("prisonDoorOpenClose on " + name() + " has no Animation");
}

void prisonDoorOpenClose::update() {
  if (!clips_) return;
  // 2. Both bolts out: the door is free, and no clip moves it any more.
  if (sprint1Bort && sprint2Bort) {
    // update() keeps running until the object is destroyed, so doorFree is what keeps breakLoose()
    // from starting again in each frame.
    if (!doorFree) {
      doorFree = true;
      startSequence(breakLoose());
    }
    return;
  }
  // 1. Each test that finds no new movement ends the last one's pass-through frame.
  if (!DoorOpen && clips_->isPlaying("prisondoorOpen")) {
    playSound(doorOpen);
    DoorOpen = DoorMoving = true;
    object().setTag(engine::Object::kUntagged);
    startSequence(openSettle());
  } else {
    DoorMoving = false;
  }
  if (DoorOpen && clips_->isPlaying("prisondoorClose")) {
    playSound(doorClose);
    DoorOpen = false;
    DoorMoving = true;
    object().setTag(engine::Object::kUntagged);
    startSequence(closeSettle());
  } else {
    DoorMoving = false;
  }
  // The door control plays the rattle's sound.
  if (!DoorOpen && !doorLocked && clips_->isPlaying("prisondoorLocked")) doorLocked = true;
}

// 3.
Sequence prisonDoorOpenClose::openSettle() {
  co_await wait(kSettleSeconds);
  DoorMoving = false;
  // The bolts go without their tags while the door is open; closeSettle() writes them back.
  if (find("Sprint1") && find("Sprint2")) tagBolts(engine::Object::kUntagged, engine::Object::kUntagged);
  if (find("Sparkle1") && find("Sparkle2")) {
    setActive(sparcle1, false);
    setActive(sparcle2, false);
  }
}

// 4.
Sequence prisonDoorOpenClose::closeSettle() {
  co_await wait(kSettleSeconds);
  object().setTag("prisondoorlocked");
  setActive(doorTrigger, true);
  tagBolts("sprint1", "sprint2");
  doorLocked = false;
  DoorMoving = false;
  co_await wait(kHintAfter);
  // The door may have moved during the wait. An opening sets it to Untagged, and then the sparkles
  // stay off.
  if (!object().compareTag("prisondoorlocked")) co_return;
  if (find("Sprint1")) setActive(sparcle1, true);
  if (find("Sprint2")) setActive(sparcle2, true);
}

// 5.
Sequence prisonDoorOpenClose::breakLoose() {
  // A missing collider on galler is an error, while the body and mesh below are optional and a
  // door without them skips that step.
  if (auto* bars = galler->getComponent<engine::Collider>())
    bars->setEnabled(true);
  else
    throw engine::MissingReference("galler has no collider");
  setActive(gallerColliders, false);
  setActive(camSeeTrigger, false);
  co_await wait(kFallsAfter);
  setActive(doorTrigger, false);
  componentOn<EnemyAIMorga>(morga).playerInPrison = false;
  if (auto* body = getComponent<engine::Rigidbody>()) body->isKinematic = false;
  // Physics engines commonly need a convex mesh on a body they move, so this goes with clearing
  // isKinematic.
  if (auto* mesh = getComponent<engine::MeshCollider>()) mesh->convex = true;
  object().setTag(engine::Object::kUntagged);
  // The camera lamp's beep (soundOff on camSound) belongs to the security camera, not built yet.
  co_await wait(kRemovedAfter);
  // Destroying the object takes this component with it, so this must stay the last step.
  destroy(&object());
}

void prisonDoorOpenClose::onTriggerEnter(engine::Collider& other) {
  // 6. She comes for him: once per scene, and never after the door has broken loose.
  if (other.object().compareTag("morga")) {
    if (doorFree || doorOpenAgain) return;
    auto& her = componentOn<EnemyAIMorga>(morga);
    // Leaving before doorOpenAgain is set saves her one opening for a later entry, when seePlayer
    // or morgaIsFollow holds.
    if (!(her.seePlayer || her.morgaIsFollow)) return;
    doorOpenAgain = true;
    // Only the clip starts here; if the door is closed, update() notices it and does the sound,
    // the tag and the settle.
    clips_->play("prisondoorOpen");
    setActive(doorTrigger, false);
    her.playerInPrison = false;
    setActive(camSeeTrigger, false);
    return;
  }
  // 8. Pass-through as for an inner door.
  engine::Collider* leaf = leafCollider();
  if (!leaf || &other == leaf) return;
  if (DoorMoving) {
    if (other.object().compareTag("Player")) engine::physics(world()).ignoreCollision(*leaf, other, true);
  } else {
    engine::physics(world()).ignoreCollision(*leaf, other, false);
  }
}

// Each bolt is looked up on its own, so one that is gone is skipped and the other still gets its
// tag.
void prisonDoorOpenClose::tagBolts(const char* tag1, const char* tag2) {
  if (find("Sprint1")) sprint1->setTag(tag1);
  if (find("Sprint2")) sprint2->setTag(tag2);
}

void prisonDoorOpenClose::playSound(const engine::SoundName& clip) {
  if (clip.empty()) return;
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("prisonDoorOpenClose on " + name() + " has no AudioSource");
  source->playOneShot(clip);
}

// Gives null for a door without a solid collider, where OpenCloseDoor throws; onTriggerEnter()
// then skips pass-through.
engine::Collider* prisonDoorOpenClose::leafCollider() const {
  for (auto& c : object().components())
    if (auto* collider = dynamic_cast<engine::Collider*>(c.get()); collider && !collider->isTrigger) return collider;
  return nullptr;
}

void prisonDoorOpenClose::fields(engine::Fields& f) {
  LH_FIELD(f, DoorOpen);
  LH_FIELD(f, DoorMoving);
  LH_FIELD(f, doorLocked);
  LH_FIELD(f, sprint1Bort);
  LH_FIELD(f, sprint2Bort);
  LH_FIELD(f, doorFree);
  LH_FIELD(f, doorOpenAgain);
  LH_FIELD(f, doorOpen);
  LH_FIELD(f, doorClose);
  LH_FIELD(f, sprint1);
  LH_FIELD(f, sprint2);
  LH_FIELD(f, sparcle1);
  LH_FIELD(f, sparcle2);
  LH_FIELD(f, galler);
  LH_FIELD(f, gallerColliders);
  LH_FIELD(f, doorTrigger);
  LH_FIELD(f, camSeeTrigger);
  // Read only by the camera lamp's beep, which the security camera will bring.
  LH_OPTIONAL(f, camSound);
  LH_FIELD(f, morga);
}

void sprintScript::update() {
  // 7.
  if (sprintGone) return;
  auto* clips = getComponent<engine::Animation>();
  if (!clips || !clips->isPlaying("sprintAnim")) return;
  // Set before the sequence starts, since the clip can play for many frames and each would start
  // dropOut() again.
  sprintGone = true;
  startSequence(dropOut());
}

// Counted from the clip being noticed, the body is let go after 1 second and the object is
// destroyed after 1 + 5 = 6.
Sequence sprintScript::dropOut() {
  co_await wait(1);
  if (auto* body = getComponent<engine::Rigidbody>()) body->isKinematic = false;
  setActive(sparcle1, false);
  co_await wait(5);
  destroy(&object());
}

void sprintScript::fields(engine::Fields& f) {
  LH_FIELD(f, sprintGone);
  LH_FIELD(f, sparcle1);
}

}  // namespace game
