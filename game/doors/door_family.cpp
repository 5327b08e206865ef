/*
 * Drives each door from its animation. update() polls the clips, a begin method flips DoorOpen,
 * plays the sound and starts a sequence, and that sequence finishes the move after the row's
 * delay. The row in member_ decides which steps a door takes and which references and sounds
 * fields() lists. settle_ holds the one open or close settle that may be pending, while a rattle
 * runs on a timer of its own.
 */
#include "game/doors/door_family.h"

#include <cstring>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/physics_world.h"
#include "game/common/game_settings.h"

namespace game {

using engine::Sequence;
using engine::wait;

void OpenCloseDoor::start() {
  clips_ = getComponent<engine::Animation>();
  if (!clips_) throw engine::MissingReference(std::string(typeName()) + " on " + name() + " has no Animation");
  // obs and Innerdoor are listed only for rows with the matching flag, so the flag must be tested
  // before either is used.
  if (member_.practiceObstacleOff && settingsOf(world()).diffData() == kPractice) obs->setEnabled(false);
}

void OpenCloseDoor::update() {
  if (!clips_) return;
  // 1. to 3.: the clip that is playing says what is asked of the door.
  if (!DoorOpen && clips_->isPlaying(member_.openClip)) beginOpening();
  // beginClosing() clears DoorOpen at once, so the same clip still playing in the next frames is
  // not taken for another close.
  if (DoorOpen && clips_->isPlaying(member_.closeClip)) beginClosing();
  if (member_.lockedClip && !DoorOpen && !doorLocked && clips_->isPlaying(member_.lockedClip)) beginRattle();
}

// The tag is read before setTag() below overwrites it. A row without an unlock sound, such as
// kSmallDoor, falls back to its open sound.
void OpenCloseDoor::beginOpening() {
  // The pursuer opens locked doors too; that one is heard being unlocked.
  const bool wasLocked = object().compareTag("innerdoorLocked") && member_.sounds.unlock;
  play(wasLocked ? kUnlock : kOpen);
  DoorOpen = true;
  DoorMoving = listsDoorMoving();  // only the members that let the player through keep the flag
  object().setTag(engine::Object::kUntagged);
  if (member_.carvesWhileOpen) setCarving(true);
  if (member_.moving == WhileMoving::ColliderOff) leafCollider()->setEnabled(false);
  // A new movement replaces a settle still pending, so a late one cannot write a stale tag.
  if (settle_) stopSequence(settle_);
  settle_ = startSequence(openSettle());
}

void OpenCloseDoor::beginClosing() {
  play(kClose);
  DoorOpen = false;
  DoorMoving = listsDoorMoving();
  object().setTag(engine::Object::kUntagged);
  if (member_.moving == WhileMoving::ColliderOff) leafCollider()->setEnabled(false);
  // This also drops a self-close that openSettle() is still waiting to play. If the opening had
  // not settled, closeSettle() now has to switch the leaf's collider back on.
  if (settle_) stopSequence(settle_);
  settle_ = startSequence(closeSettle());
}

// rattleSeconds should not be shorter than the locked clip: once the timer clears doorLocked, a
// clip still playing on a closed door counts as a new rattle.
void OpenCloseDoor::beginRattle() {
  doorLocked = true;
  play(kLocked);
  startSequence(rattleTimer());
}

Sequence OpenCloseDoor::openSettle() {
  co_await wait(member_.openSettle);
  object().setTag(member_.openTag);
  DoorMoving = false;
  if (member_.moving == WhileMoving::ColliderOff) leafCollider()->setEnabled(true);
  if (member_.selfCloseAfter <= 0) co_return;
  // With kSelfLockingDoor the clip starts about 1 + 3 = 4 seconds after the opening was noticed.
  co_await wait(member_.selfCloseAfter);
  clips_->play(kSelfCloseClip);
}

Sequence OpenCloseDoor::closeSettle() {
  co_await wait(member_.closeSettle);
  // kBackDoor has closeLocks set, so it comes to rest as innerdoorLocked; kInnerDoor comes to rest
  // as innerdoorClosed.
  object().setTag(member_.settledClosedTag());
  if (member_.carvesWhileOpen) setCarving(false);
  if (member_.closeClearsLocked) doorLocked = false;
  DoorMoving = false;
  if (member_.moving == WhileMoving::ColliderOff) leafCollider()->setEnabled(true);
}

Sequence OpenCloseDoor::rattleTimer() {
  co_await wait(member_.rattleSeconds);
  doorLocked = false;
}

void OpenCloseDoor::onTriggerEnter(engine::Collider& other) {
  if (!listsDoorMoving()) return;
  engine::Collider* leaf = leafCollider();
  if (!leaf || &other == leaf) return;
  const bool player = other.object().compareTag("Player");
  // An ignored pair stays ignored after the move; the same collider's next entry with the door at
  // rest restores it.
  if (DoorMoving) {
    if (player) engine::physics(world()).ignoreCollision(*leaf, other, true);
  } else if (player || member_.moving == WhileMoving::PassThrough) {
    engine::physics(world()).ignoreCollision(*leaf, other, false);
  }
}

void OpenCloseDoor::play(Sound sound) {
  // A member whose close names the open field plays that one clip both ways.
  const char* names[kSounds] = {member_.sounds.open, member_.sounds.close, member_.sounds.locked,
                                member_.sounds.unlock};
  if (!names[sound]) return;
  std::size_t slot = sound;
  // fields() fills only the first slot of a shared name. With kOneSound both names are doorLjud,
  // so kClose starts at slot 1, matches slot 0 and plays the sound loaded there.
  for (std::size_t i = 0; i < sound; ++i)
    if (names[i] && std::strcmp(names[i], names[sound]) == 0) slot = i;
  if (sounds_[slot].empty()) return;
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference(std::string(typeName()) + " on " + name() + " has no AudioSource");
  source->playOneShot(sounds_[slot]);
}

engine::Collider* OpenCloseDoor::leafCollider() const {
  for (auto& c : object().components())
    if (auto* collider = dynamic_cast<engine::Collider*>(c.get()); collider && !collider->isTrigger) return collider;
  throw engine::MissingReference(std::string(typeName()) + " on " + name() + " has no solid collider");
}

void OpenCloseDoor::setCarving(bool on) { Innerdoor->carving = on; }

void OpenCloseDoor::fields(engine::Fields& f) {
  LH_FIELD(f, DoorOpen);
  if (listsDoorMoving()) LH_FIELD(f, DoorMoving);
  if (member_.lockedClip || member_.closeClearsLocked) LH_FIELD(f, doorLocked);
  if (member_.carvesWhileOpen) LH_FIELD(f, Innerdoor);
  if (member_.practiceObstacleOff) LH_FIELD(f, obs);
  const char* names[kSounds] = {member_.sounds.open, member_.sounds.close, member_.sounds.locked,
                                member_.sounds.unlock};
  for (std::size_t i = 0; i < kSounds; ++i) {
    if (!names[i]) continue;
    bool listed = false;
    for (std::size_t j = 0; j < i; ++j) listed = listed || (names[j] && std::strcmp(names[j], names[i]) == 0);
    if (!listed) f(names[i], sounds_[i]);
  }
}

}  // namespace game
