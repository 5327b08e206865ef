#pragma once
// The attic spider: it runs straight at a player who walks into its zone, bites him (which ends
// the day), backs off and walks home when he leaves, runs to meat on its plate and eats, and
// dies to a shotgun shot. Its states are the flags below; the zone volumes and other subsystems
// write them directly. It moves by plain translation: the volumes of its room stop it.
#include "engine/anim/animator.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider.h"

namespace game {

class spiderControll final : public engine::Component {
  COMPONENT_TYPE(spiderControll)

 public:
  static constexpr float kFeedingSpeed = 10.0f;  // units per second on the way to the plate
  static constexpr float kEatingTime = 10.0f;
  static constexpr float kPauseAtBackOff = 7.0f;
  static constexpr float kBodyLingers = 8.0f;  // seconds a dead spider stays on the floor
  static constexpr float kBitePoseAfter = 1.0f;
  static constexpr float kHomeAfterBitePose = 7.0f;

  engine::Ref<engine::Object> gameController;  // morgaRestart, playerInBeartrap
  bool playerCaught = false;
  bool spiderDead = false;
  engine::Ref<engine::Object> spiderParent;
  engine::Ref<engine::Object> spiderStartPosition;
  engine::Ref<engine::Object> spiderPlayerPosition;
  bool huntPlayer = false;
  bool foodTime = false;
  float spiderDeadTimer = kBodyLingers;
  float spiderEatTimer = 0;
  float beforeBackToNestTimer = 0;
  bool spiderStartEat = false;
  bool SpiderBitePlayer = false;
  engine::Ref<engine::Object> PlayerPos;
  engine::Ref<engine::Object> Morga;
  engine::Ref<engine::Object> FoodPlate;
  float spiderSpeed = 4.0f;
  engine::Ref<engine::Animator> spider2AnimHolder;
  engine::Ref<engine::Object> foodCollider;
  engine::Ref<engine::Object> playerCollider;
  float damping = 4.0f;
  bool soundSeePlayed = false;
  bool soundAttackPlayed = false;
  bool spiderResetNow = false;
  bool spiderRunToNest = false;
  bool spiderBackoff = false;
  bool spiderInNest = true;
  engine::Ref<engine::Object> soundEffectHolder;
  engine::Ref<engine::Object> playerHukaKnapp;
  engine::Ref<engine::Object> playerHukaKnappParent;
  engine::Ref<engine::Object> inactivateSpider;
  engine::Ref<engine::Object> inactivateSpiderTrigger;
  engine::Ref<engine::Object> spiderTrigger2;
  engine::Ref<engine::Object> meatOnPlate;
  engine::Ref<engine::Object> leavetrigger;
  engine::Ref<engine::Object> spiderNestPosition;
  engine::Ref<engine::Object> spiderNotHuntPosition;

  void running();
  void attack();
  void idle();
  // The bite: the pursuer stands down, the player gets the bitten screen, the spider goes home.
  void playerDead();
  engine::Sequence spiderToStartPos();
  void morgaCaughtPlayer();
  void morgaCaughtPlayerReset();
  void spiderIsDead();
  // Its biting collider carries the tag "Spider" too, so that a shot finds a hunting spider; the
  // points it runs to (back-off point, nest, plate) call this at start, so that only its collider
  // for food reaches them and a hunt past the plate is no meal.
  void keepBiteOutOf(engine::Collider& volume);
  // The zone's "player left" reaction, shared by the zone itself and the way out of it.
  void playerLeftZone(engine::Object& backOffPoint);

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void playState(const char* state);
  // Forward along its own axis, turning smoothly to look at `target` on the level.
  void runTowards(const engine::Object& target, float speed);
  void soundEffect(const char* operation);
};

// The spider's three sounds, each a free sound where the holder is.
class spiderSoundEffects final : public engine::Component {
  COMPONENT_TYPE(spiderSoundEffects)

 public:
  engine::SoundName spiderSee, SpiderAttack, SpiderDie;

  void spiderSeePlayer();
  void spiderAttackPlayer();
  void spiderDie();
  void fields(engine::Fields& f) override;
};

}  // namespace game
