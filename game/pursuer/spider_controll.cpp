/*
 * Drives the spider from independent flags instead of a single state: operations and outside code
 * set them, and update turns them into movement, animation and the choice of live collider. A bite
 * runs from attack through playerDead, which marks the pursuer and starts spiderToStartPos, the
 * timed return home. spiderDead outranks the other flags for movement, clips and bites, and is
 * never cleared in this class. Sounds are requested by name from the spiderSoundEffects component
 * on soundEffectHolder.
 */
#include "game/pursuer/spider_controll.h"

#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

void spiderControll::start() { spider2AnimHolder->play("idle"); }

// running, idle and attack come through this check, so a late call cannot replace the "die" clip
// on a dead spider.
void spiderControll::playState(const char* state) {
  if (spiderDead) return;
  spider2AnimHolder->play(state);
}
void spiderControll::running() { playState("Walk"); }
void spiderControll::idle() { playState("idle"); }
// The clip is requested at each call, but the bite counts once, because playerDead returns early
// while SpiderBitePlayer is set.
void spiderControll::attack() {
  if (spiderDead) return;
  playState("attack");
  playerDead();
}

// Steps along the present heading first and turns afterwards, so the path bends towards the
// target. At speed 4, damping 4 and a 0.02 s frame it moves 0.08 units and covers 0.08 of the
// remaining turn.
void spiderControll::runTowards(const engine::Object& target, float speed) {
  const float dt = time().deltaTime;
  transform().translate(engine::kForward * (speed * dt));
  engine::vec3 to = target.transform().position() - transform().position();
  to.y = 0;
  // Directly above or below the target no level direction is left, and normalizing a zero vector
  // would put NaN into the rotation. The old heading is kept instead.
  if (glm::dot(to, to) > 1e-8f)
    transform().setRotation(glm::slerp(transform().rotation(), engine::lookRotation(glm::normalize(to)), dt * damping));
}

// Throws when no component takes the operation, so a wrongly set up holder shows at the first
// sound.
void spiderControll::soundEffect(const char* operation) {
  if (!soundEffectHolder->sendMessage(operation))
    throw engine::MissingReference("spiderSoundEffects is not on " + soundEffectHolder->name());
}

void spiderControll::update() {
  const float dt = time().deltaTime;
  // Empty means that no move ran and both colliders stay as they are. True leaves playerCollider
  // live, false foodCollider, and a later move overwrites an earlier one.
  std::optional<bool> biting;  // which collider this frame's moves leave live
  if (!spiderDead) {
    // A spider that is backing off neither hunts nor heads for meat, even with those flags still
    // set.
    if (!spiderResetNow) {
      if (huntPlayer && !playerCaught) {
        spiderInNest = false;
        runTowards(*PlayerPos, spiderSpeed);
        biting = true;
        running();
        // Once per hunt: spiderToStartPos and morgaCaughtPlayer clear the flag for the next one.
        if (!soundSeePlayed) {
          soundSeePlayed = true;
          soundEffect("spiderSeePlayer");
        }
      }
      // Meat wins over the player: a spider on its way to the plate cannot bite.
      if (foodTime) {
        spiderInNest = false;
        transform().translate(engine::kForward * (kFeedingSpeed * dt));
        transform().lookAt(FoodPlate->transform().position());
        biting = false;
        running();
      }
    }
    // huntPlayer blocks this run and the one to the nest, so whoever orders a retreat must clear
    // it too, as playerLeftZone does.
    if (spiderResetNow && !spiderStartEat && !huntPlayer) {
      runTowards(*spiderNotHuntPosition, spiderSpeed);
      biting = false;
      running();
    }
    if (spiderRunToNest && !spiderStartEat && !huntPlayer) {
      runTowards(*spiderNestPosition, spiderSpeed);
      biting = false;
      running();
    }
    // Switched once, after the moves: hiding a collider and showing it again in one frame would
    // put it back into the world as if it had never moved, and the plate would not notice it.
    if (biting) {
      setActive(foodCollider, !*biting);
      setActive(playerCollider, *biting);
    }
  }
  if (spiderDead) {
    spiderDeadTimer -= dt;
    if (spiderDeadTimer <= 0) {
      setActive(inactivateSpider, false);
      setActive(inactivateSpiderTrigger, false);
    }
  }
  if (spiderStartEat) {
    spiderEatTimer += dt;
    if (spiderEatTimer >= kEatingTime) {
      // Clearing this flag releases the run to the nest. That branch stands earlier in update, so
      // the run starts on the next frame, provided huntPlayer is off.
      spiderStartEat = false;
      setActive(spiderTrigger2, true);
      setActive(meatOnPlate, false);
      spiderRunToNest = true;
    }
  }
  if (spiderBackoff) {
    beforeBackToNestTimer += dt;
    if (beforeBackToNestTimer >= kPauseAtBackOff) {
      // Wound back so that the next back-off waits the full 7 seconds again.
      beforeBackToNestTimer = 0;
      spiderRunToNest = true;
      spiderBackoff = false;
    }
  }
}

void spiderControll::playerDead() {
  // One contact makes one bite. SpiderBitePlayer stays set until spiderToStartPos has the spider
  // home or morgaCaughtPlayer clears it, so repeated contacts do not start a second sequence.
  if (spiderDead || SpiderBitePlayer) return;
  setActive(foodCollider, false);
  SpiderBitePlayer = true;
  auto& pursuer = componentOn<EnemyAIMorga>(Morga);
  pursuer.playerGetCaught = true;
  pursuer.playerFallDeath = true;
  // A knocked-out pursuer comes back at once, as after a deadly fall.
  writeField(*gameController, "morgaRestart", "playerFallDead", true);
  // Without this, update would go on chasing the player during the bite.
  huntPlayer = false;
  spider2AnimHolder->play("attack");
  callOperation(*playerHukaKnapp, "playerCrawl", "standUp");
  setActive(playerHukaKnappParent, false);
  if (!soundAttackPlayed) {
    soundAttackPlayed = true;
    soundEffect("spiderAttackPlayer");
    // The bitten screen belongs to the hurt screens on the game controller.
    gameController->sendMessage("playerBiten");
  }
  startSequence(spiderToStartPos());
}

namespace {
void placeAt(engine::Object& moved, const engine::Object& pose) {
  moved.transform().setPositionAndRotation(pose.transform().position(), pose.transform().rotation());
}
}  // namespace

// Moves the parent to the biting pose after 1 second and to the start position 7 seconds later, 8
// in all. The spider can be shot during either wait, so spiderDead is tested again after each one.
// The bite and sound flags are released only once it is home.
engine::Sequence spiderControll::spiderToStartPos() {
  // A spider shot meanwhile stays where it fell.
  if (spiderDead) co_return;
  co_await engine::wait(kBitePoseAfter);
  if (spiderDead) co_return;
  placeAt(*spiderParent, *spiderPlayerPosition);
  co_await engine::wait(kHomeAfterBitePose);
  if (spiderDead) co_return;
  placeAt(*spiderParent, *spiderStartPosition);
  spiderInNest = true;
  SpiderBitePlayer = false;
  soundSeePlayed = soundAttackPlayed = false;
  setActive(spiderTrigger2, false);
  setActive(inactivateSpiderTrigger, true);
  spider2AnimHolder->play("idle");
}

// Suspends the hunt through playerCaught and leaves huntPlayer alone; morgaCaughtPlayerReset later
// clears both and moves the spider.
void spiderControll::morgaCaughtPlayer() {
  if (spiderDead) return;
  playerCaught = true;
  spider2AnimHolder->play("idle");
  // Set before the spider has been moved, so that playerLeftZone ignores the player leaving and
  // starts no retreat.
  spiderInNest = true;
  SpiderBitePlayer = false;
  soundSeePlayed = soundAttackPlayed = false;
  setActive(spiderTrigger2, false);
  setActive(inactivateSpiderTrigger, true);
}

void spiderControll::morgaCaughtPlayerReset() {
  if (spiderDead) return;  // the body stays where it fell until it is cleared away
  placeAt(*spiderParent, *spiderStartPosition);
  // A player caught in its room has grown the zone (its start volume came back under him while
  // the spider was held); the new day starts with the zone of a spider at home.
  setActive(spiderTrigger2, false);
  setActive(inactivateSpiderTrigger, true);
  playerCaught = false;
  // If this stayed set, the next update would resume the hunt from the start position, since
  // playerCaught no longer holds it back.
  huntPlayer = false;
  idle();
}

void spiderControll::spiderIsDead() {
  // Set first, so that playState, playerDead and a waiting spiderToStartPos all stand down. The
  // "die" clip therefore goes straight to the animator, as playState would now refuse it.
  spiderDead = true;
  spider2AnimHolder->play("die");
  SpiderBitePlayer = false;
  for (auto* hide : {&foodCollider, &playerCollider, &spiderTrigger2}) setActive(*hide, false);
  // Killing her spider enrages her, unless she lies knocked out and cannot know.
  auto& pursuer = componentOn<EnemyAIMorga>(Morga);
  if (!pursuer.ragdollSpawn) {
    pursuer.playerHaveTeddy = true;
    pursuer.spiderIsDead = true;
  }
  setActive(leavetrigger, false);
  soundEffect("spiderDie");
}

// Excludes only this pair of colliders; the biting collider still meets everything else.
void spiderControll::keepBiteOutOf(engine::Collider& volume) {
  auto* bite = playerCollider->getComponent<engine::Collider>();
  if (!bite) throw engine::MissingReference("playerCollider " + playerCollider->name() + " has no collider");
  engine::physics(world()).ignoreCollision(volume, *bite, true);
}

void spiderControll::playerLeftZone(engine::Object& backOffPoint) {
  // During a bite spiderToStartPos already brings the spider home, and one in its nest has nothing
  // to retreat from.
  if (SpiderBitePlayer || spiderInNest) return;
  huntPlayer = false;
  spiderResetNow = true;
  backOffPoint.setActive(true);
}

void spiderControll::fields(engine::Fields& f) {
  LH_FIELD(f, gameController);
  LH_FIELD(f, playerCaught);
  LH_FIELD(f, spiderDead);
  LH_FIELD(f, spiderParent);
  LH_FIELD(f, spiderStartPosition);
  LH_FIELD(f, spiderPlayerPosition);
  LH_FIELD(f, huntPlayer);
  LH_FIELD(f, foodTime);
  LH_FIELD(f, spiderDeadTimer);
  LH_FIELD(f, spiderEatTimer);
  LH_FIELD(f, beforeBackToNestTimer);
  LH_FIELD(f, spiderStartEat);
  LH_FIELD(f, SpiderBitePlayer);
  LH_FIELD(f, PlayerPos);
  LH_FIELD(f, Morga);
  LH_FIELD(f, FoodPlate);
  LH_FIELD(f, spiderSpeed);
  LH_FIELD(f, spider2AnimHolder);
  LH_FIELD(f, foodCollider);
  LH_FIELD(f, playerCollider);
  LH_FIELD(f, damping);
  LH_FIELD(f, soundSeePlayed);
  LH_FIELD(f, soundAttackPlayed);
  LH_FIELD(f, spiderResetNow);
  LH_FIELD(f, spiderRunToNest);
  LH_FIELD(f, spiderBackoff);
  LH_FIELD(f, spiderInNest);
  LH_FIELD(f, soundEffectHolder);
  LH_FIELD(f, playerHukaKnapp);
  LH_FIELD(f, playerHukaKnappParent);
  LH_FIELD(f, inactivateSpider);
  LH_FIELD(f, inactivateSpiderTrigger);
  LH_FIELD(f, spiderTrigger2);
  LH_FIELD(f, meatOnPlate);
  LH_FIELD(f, leavetrigger);
  LH_FIELD(f, spiderNestPosition);
  LH_FIELD(f, spiderNotHuntPosition);
  LH_METHOD(f, running);
  LH_METHOD(f, attack);
  LH_METHOD(f, idle);
  LH_METHOD(f, playerDead);
  // This operation is a coroutine with waits, so it is registered through startSequence, the same
  // way playerDead starts it.
  f.method("spiderToStartPos", [this] { startSequence(spiderToStartPos()); });
  LH_METHOD(f, morgaCaughtPlayer);
  LH_METHOD(f, morgaCaughtPlayerReset);
  LH_METHOD(f, spiderIsDead);
}

namespace {
// Takes only the world and the position from the holder, so the sound stays where it began.
void playFree(engine::Component& holder, const engine::SoundName& clip) {
  engine::AudioSystem::of(holder.world()).playClipAtPoint(clip, holder.transform().position());
}
}  // namespace

void spiderSoundEffects::spiderSeePlayer() { playFree(*this, spiderSee); }
void spiderSoundEffects::spiderAttackPlayer() { playFree(*this, SpiderAttack); }
void spiderSoundEffects::spiderDie() { playFree(*this, SpiderDie); }

void spiderSoundEffects::fields(engine::Fields& f) {
  LH_FIELD(f, spiderSee);
  LH_FIELD(f, SpiderAttack);
  LH_FIELD(f, SpiderDie);
  // These three names must match the strings passed to spiderControll::soundEffect, which throws
  // when an operation finds no taker.
  LH_METHOD(f, spiderSeePlayer);
  LH_METHOD(f, spiderAttackPlayer);
  LH_METHOD(f, spiderDie);
}

}  // namespace game
