/*
 * Holds small trigger-driven props that share two helpers, one for the audio source and one for
 * the solid collider. Most react to a tag on what enters, change the physics or another
 * component's state, and play a sound. The generator is started by a call instead, and the food
 * plate also sets up the spider's collider at start.
 */
#include "game/interaction/target_props.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/spider_controll.h"

namespace game {

namespace {
engine::AudioSource& sourceOf(engine::Component& c) {
  auto* source = c.getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference(c.name() + " has no audio source");
  return *source;
}

// Prefers the first collider that is not a trigger, since that is the one things knock against.
// With only triggers it falls back to the first of them, and with no collider it gives null, which
// callers must test.
engine::Collider* ownCollider(engine::Component& c) {
  for (auto* collider : c.object().getComponents<engine::Collider>())
    if (!collider->isTrigger) return collider;
  auto all = c.object().getComponents<engine::Collider>();
  return all.empty() ? nullptr : all.front();
}
}  // namespace

void plankaHitSpot::onTriggerEnter(engine::Collider& other) {
  engine::Collider* own = ownCollider(*this);
  if (!own) return;
  // The player walks through the spot; anything else still knocks against it.
  engine::physics(world()).ignoreCollision(*own, other, other.object().compareTag("Player"));
}

void bomDestroyTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("bomdestroyer")) return;
  // Without its tag the bar no longer answers to code that looks for it by tag during the seconds
  // before it is destroyed.
  object().setTag("Untagged");
  if (auto* body = getComponent<engine::Rigidbody>()) body->isKinematic = false;
  componentOn<EnemyAIMorga>(morga).bastuBomNere = false;
  // Keeps a second entry within those ten seconds from playing the sound again.
  if (!soundPlaying) {
    soundPlaying = true;
    sourceOf(*this).playOneShot(taBortPlanka);
  }
  destroy(&object(), kGoneAfter);
}

void bomDestroyTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, taBortPlanka);
  LH_FIELD(f, soundPlaying);
  LH_FIELD(f, morga);
}

void moveTunnellock::onTriggerEnter(engine::Collider& other) {
  if (LockMoved || !other.object().compareTag("Player")) return;
  LockMoved = true;
  if (auto* anim = getComponent<engine::Animation>()) anim->play("TunnelLock");
  sourceOf(*this).playOneShot(ObjectLjud);
  // Lets the player pass at once, though the lock stays in the scene for another 20 seconds.
  if (engine::Collider* own = ownCollider(*this)) engine::physics(world()).ignoreCollision(*own, other, true);
  destroy(&object(), kGoneAfter);
}

void moveTunnellock::fields(engine::Fields& f) {
  LH_FIELD(f, LockMoved);
  LH_FIELD(f, ObjectLjud);
}

void generatorSound::startGen() {
  sourceOf(*this).playOneShot(generatorStart);
  // The running sound follows 2 seconds after the start sound, whatever the length of either clip.
  startSequence(runLater());
}

engine::Sequence generatorSound::runLater() {
  co_await engine::wait(kRunsAfter);
  runGen();
}

void generatorSound::runGen() {
  engine::AudioSource& source = sourceOf(*this);
  // With no run clip named, the source plays the clip it already has.
  if (!generatorRun.empty()) source.clip = generatorRun;
  source.play();
}

void generatorSound::fields(engine::Fields& f) {
  LH_FIELD(f, generatorStart);
  LH_FIELD(f, generatorRun);
  LH_METHOD(f, startGen);
  LH_METHOD(f, runGen);
}

// A spider hunting past the plate is no meal: only its collider for food is seen here.
void spiderFoodTrigger::start() {
  engine::Collider* own = ownCollider(*this);
  if (!own) throw engine::MissingReference("the plate's trigger has no volume");
  componentOn<spiderControll>(Spider).keepBiteOutOf(*own);
}

void spiderFoodTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Spider")) return;
  // The food call ends on arrival: foodTime is cleared, idle is called, and only then is eating
  // switched on.
  writeField(*Spider, "spiderControll", "foodTime", false);
  callOperation(*Spider, "spiderControll", "idle");
  writeField(*Spider, "spiderControll", "spiderStartEat", true);
}

void spiderFoodTrigger::fields(engine::Fields& f) { LH_FIELD(f, Spider); }

}  // namespace game
