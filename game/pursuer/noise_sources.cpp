/*
 * Runs each noisy thing through one coroutine whose steps are switched by the table row given at
 * construction. A floor contact starts fallOnFloor(), which plays the sound, calls the pursuer and
 * leaves the marker, then works through the optional tail of freezing, settling and destroying.
 * start() looks the pursuer up beforehand, and that reference decides whether there is anyone to
 * call. Registration ties each type name to its row, so behaviour is changed in the table rather
 * than in a subclass.
 */
#include "game/pursuer/noise_sources.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

namespace {
using noise::OnlyOld;
constexpr float kNo = -1;  // a timed step the member does not have
constexpr auto B = NoiseSound::BeforeMarker;
constexpr auto M = NoiseSound::WithNewMarker;
constexpr auto N = NoiseSound::None;
constexpr auto Remove = OnlyOld::Remove;
constexpr auto Create = OnlyOld::RemoveAndCreate;

// clang-format off
constexpr NoiseSourceMember kNoiseSourceMembers[] = {
// name                      gravel guard  safeT  sound list   old-only own-off freeze haveMS settle destroyP destroyS  plr-all plr-late reset
  {"objectFallFloor",        false, true,  true,  B,    false, Create,  true,   false, false,  5,     kNo,     kNo,     false,  false,   false},
  {"ObjectFallFloorDestroys",false, true,  false, B,    false, Create,  true,   false, false,  3,     10,      kNo,     false,  false,   false},
  {"ObjectFallFloorMultiple",false, false, false, M,    false, Create,  true,   false, false,  5,     kNo,     kNo,     false,  false,   false},
  {"objectsFallFloorTavla",  false, false, true,  B,    true,  Remove,  false,  false, false,  6,     kNo,     kNo,     false,  false,   false},
  {"ljusstakeFallFloar",     false, false, true,  B,    false, Create,  true,   false, false,  3,     kNo,     kNo,     false,  false,   false},
  {"HandObjectFalls",        false, false, true,  B,    false, Remove,  false,  false, false,  kNo,   kNo,     kNo,     true,   false,   true},
  {"noiceObjectFalls",       true,  false, false, N,    false, Remove,  false,  true,  false,  kNo,   kNo,     5,       false,  false,   false},
  {"PlanksMakesSound",       false, false, true,  M,    false, Remove,  false,  false, true,   kNo,   kNo,     kNo,     false,  true,    false},
  {"KartongMakeSound",       false, false, true,  B,    false, Remove,  false,  false, true,   kNo,   kNo,     kNo,     false,  true,    false},
  {"objectSoundAndDestroys", false, false, true,  B,    false, Remove,  false,  false, true,   kNo,   10,      kNo,     false,  true,    false},
  {"arrowFalls",             false, false, false, M,    false, Remove,  false,  false, false,  kNo,   kNo,     kNo,     false,  false,   true},
};
// clang-format on

bool timed(float seconds) { return seconds >= 0; }

// Climbs from the object through its parents and takes the nearest body, so the component may sit
// on a child of the thing that actually falls.
engine::Rigidbody* bodyOf(engine::Object& o) {
  for (engine::Object* at = &o; at; at = at->parent())
    if (auto* body = at->getComponent<engine::Rigidbody>()) return body;
  return nullptr;
}

// Triggers block nothing, so ignoring the player for one would not let him walk through. Gives
// nullptr when there is no solid collider.
engine::Collider* solidColliderOf(engine::Object& o) {
  for (auto* c : o.getComponents<engine::Collider>())
    if (!c->isTrigger) return c;
  return nullptr;
}
}  // namespace

std::span<const NoiseSourceMember> noiseSourceMembers() { return kNoiseSourceMembers; }

// The match is exact, including case. The result points into the constant table and so stays
// valid; an unknown name gives nullptr.
const NoiseSourceMember* noiseSourceMember(std::string_view name) {
  for (const NoiseSourceMember& m : kNoiseSourceMembers)
    if (name == m.name) return &m;
  return nullptr;
}

void NoiseSource::start() {
  Morga = engine::Ref<engine::Object>(find(kPursuerName));
  if (member_.resetFloor) objectResetPos = engine::Ref<engine::Object>(find(kResetPointName));
}

bool NoiseSource::isFloor(const engine::Object& other) const {
  return other.compareTag(kFloorTag) || (member_.alsoGravel && other.compareTag(kGravelTag));
}

// Each floor contact starts a sequence of its own, so an unguarded member that touches two floor
// colliders makes two noises.
void NoiseSource::onTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.object();
  if (isFloor(o)) {
    startSequence(fallOnFloor());
    return;
  }
  if (o.compareTag("Player")) {
    // This is checked on entry only: a player already inside the volume when haveMakedSound turns
    // true is ignored from his next entry.
    if (member_.ignorePlayerAlways || (member_.ignorePlayerAfterSound && haveMakedSound)) ignorePlayer(other);
    return;
  }
  if (member_.resetFloor && o.compareTag(kResetFloorTag))
    ParentObject->transform().setPosition(objectResetPos->transform().position());
}

engine::Sequence NoiseSource::fallOnFloor() {
  if (member_.guarded) {
    // Set before the first wait, so a second floor contact during this sequence ends at once.
    if (touchGround) co_return;
    touchGround = true;
  }
  if (!Morga) {
    // No pursuer in this house (or switched off when it started): the thing still lands with its
    // sound, but there is no one to call and no marker to leave.
    if (member_.sound != NoiseSound::None) playSound();
  } else {
    auto& pursuer = componentOn<EnemyAIMorga>(Morga);
    if (member_.sound == NoiseSound::BeforeMarker) playSound();
    const noise::NoiseCall call{.clearTimerSearch = true,
                                .clearResetSafeTimer = member_.clearsResetSafeTimer,
                                .onlyOld = member_.onlyOld,
                                .removeReplacedLater = true};
    // The callback plays the sound before the linger, whereas code after this co_await would come
    // after it. arrowFalls, for example, uses Remove: if only an old marker is left, placed.marker
    // is null and the arrow lands silently.
    co_await noise::makeNoise(*this, pursuer, spawnObject, call, [this](const noise::Placement& placed) {
      if (member_.sound == NoiseSound::WithNewMarker && placed.marker) playSound();
    });
  }

  // When a marker was replaced, everything from here on starts 0.5 s later, because makeNoise was
  // awaited through its linger.
  if (member_.ownColliderOff)
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
  if (member_.freezeOwnBody)
    if (auto* body = bodyOf(object())) body->isKinematic = true;
  // Started as a separate sequence, so its 2 s run alongside the waits below instead of delaying
  // them.
  if (member_.startHaveMakedSound) startSequence(HaveMakedSound());
  if (timed(member_.settleAfter)) {
    co_await engine::wait(member_.settleAfter);
    settle();
  }
  // The waits add up: ObjectFallFloorDestroys settles after 3 s and its parent is destroyed 10 s
  // after that, 13 s into this tail.
  if (timed(member_.destroyParentAfter)) {
    co_await engine::wait(member_.destroyParentAfter);
    destroy(ParentObject.get());
  }
  if (timed(member_.destroySelfAfter)) {
    co_await engine::wait(member_.destroySelfAfter);
    destroy(&object());
  }
}

engine::Sequence NoiseSource::HaveMakedSound() {
  co_await engine::wait(kHaveMakedSoundDelay);
  haveMakedSound = true;
}

// A missing audio source is an error, but an empty clip list is just silence.
void NoiseSource::playSound() {
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference(std::string(member_.name) + " needs an AudioSource on " + name());
  if (!member_.clipList) {
    source->playOneShot(ObjectLjud);
  } else if (!ObjectLjudList.empty()) {
    source->playOneShot(random().pick(ObjectLjudList));
  }
}

// Frozen where it fell and marked as fallen, so the tidy-up can put it back.
void NoiseSource::settle() {
  engine::Object& fallen = *ParentObject;
  // The two steps belong together: with its colliders off, a body still being simulated would drop
  // through the floor.
  for (auto* c : fallen.getComponents<engine::Collider>()) c->setEnabled(false);
  if (auto* body = bodyOf(fallen)) body->isKinematic = true;
  nameIt();
}

void NoiseSource::nameIt() {
  // Unguarded members can land more than once and each sequence may reach settle(); without the
  // flag a second pass would append "(Clone)" again.
  if (notMore) return;
  notMore = true;
  ParentObject->setName(ParentObject->name() + "(Clone)");
}

void NoiseSource::ignorePlayer(engine::Collider& player) {
  engine::Collider* own = solidColliderOf(*ParentObject);
  if (!own)
    throw engine::MissingReference(std::string(member_.name) + ": " + ParentObject->name() + " has no solid collider");
  // Affects only this pair of colliders, so the thing still rests on the floor and meets other
  // objects.
  engine::physics(world()).ignoreCollision(*own, player);
}

void NoiseSource::fields(engine::Fields& f) {
  LH_FOUND_AT_START(f, Morga);
  LH_FIELD(f, spawnObject);
  // ParentObject is listed only for members with a sound. That holds because the one soundless
  // row, noiceObjectFalls, has no step that uses it; a soundless row that settles would need it
  // listed too.
  if (member_.sound != NoiseSound::None) {
    LH_FIELD(f, ParentObject);
    if (member_.clipList)
      f("ObjectLjud", ObjectLjudList);
    else
      LH_FIELD(f, ObjectLjud);
  }
  if (member_.guarded) LH_FIELD(f, touchGround);
  if (member_.startHaveMakedSound) LH_FIELD(f, haveMakedSound);
  if (member_.clipList) {
    LH_FIELD(f, notMore);
    LH_METHOD(f, nameIt);
  }
  if (member_.resetFloor) LH_FOUND_AT_START(f, objectResetPos);
}

void registerNoiseSources(engine::ComponentRegistry& registry) {
  // The factory and the component it makes both keep a reference to the row, which works because
  // the table has static storage.
  for (const NoiseSourceMember& m : kNoiseSourceMembers)
    registry.add(m.name, [&m] {
      return std::shared_ptr<engine::Component>(engine::makePooled<NoiseSource>(engine::componentMemory(), m));
    });
}

}  // namespace game
