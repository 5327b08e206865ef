#include "game/pursuer/enemy_ai_morga.h"

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/nav/nav_mesh_agent.h"

namespace game {

void EnemyAIMorga::noArrow() {
  hitByArrow = hitByGun = hitByCar = false;
  morgaStandBesideCar = bastuKilled = ragdollSpawn = morgaInBastu = false;
  bastuTimer = 15;
  bastuDoorTimer = 20;
  bastuTimeOff = huntPlayer = morgaIsFollow = false;
  hitByPepperStart = morgaPepperReact = hitByPepper = seePlayer = false;
  spiderIsDead = playerHaveTeddy = false;
  // Her pace and gait come back last: they need her agent and her clips.
  if (morgaLock) morgaLock->setActive(false);
  engine::NavMeshAgent* agent = navComponent ? navComponent.get() : getComponent<engine::NavMeshAgent>();
  if (!agent) throw engine::MissingReference("EnemyAIMorga has no navigation agent");
  agent->speed = morgasVarSpeed;
  auto* clips = animationHolder->getComponent<engine::Animation>();
  if (!clips) throw engine::MissingReference("EnemyAIMorga.animationHolder has no Animation");
  clips->setSpeed("Walk", morgasAnimSpeed);
}

void EnemyAIMorga::fields(engine::Fields& f) {
  f("playerGetCaught", playerGetCaught);
  f("attackingPlayer", attackingPlayer);
  f("huntPlayer", huntPlayer);
  f("playerFallDeath", playerFallDeath);
  f("dontHitPlayer", dontHitPlayer);
  f("playerCaughtLastTime", playerCaughtLastTime);
  f("morgaIsFollow", morgaIsFollow);
  f("seePlayer", seePlayer);
  f("playerNearMorga", playerNearMorga);
  f("MorgaGonnaSmack", MorgaGonnaSmack);
  f("morgaLookUnderBed", morgaLookUnderBed);
  f("playerHiding", playerHiding);
  f("playerInHole", playerInHole);
  f("playerHidingUnderBed", playerHidingUnderBed);
  f("playerHidingInCoffin", playerHidingInCoffin);
  f("playerHidingInCoffinBackyard", playerHidingInCoffinBackyard);
  f("playerHidingInCar", playerHidingInCar);
  f("hidingUnderBed1", hidingUnderBed1);
  f("hidingUnderBed2", hidingUnderBed2);
  f("hidingUnderBed3", hidingUnderBed3);
  f("hidingInCoffin4", hidingInCoffin4);
  f("hidingInCoffinBY", hidingInCoffinBY);
  f("hidingInCar", hidingInCar);
  f("playerHaveTeddy", playerHaveTeddy);
  f("timerBed", timerBed);
  f("hitByArrow", hitByArrow);
  f("hitByGun", hitByGun);
  f("hitByCar", hitByCar);
  f("hitByPepper", hitByPepper);
  f("hitByPepperStart", hitByPepperStart);
  f("morgaPepperReact", morgaPepperReact);
  f("bastuKilled", bastuKilled);
  f("ragdollSpawn", ragdollSpawn);
  f("spiderIsDead", spiderIsDead);
  f("morgaStandBesideCar", morgaStandBesideCar);
  f("playerInPrison", playerInPrison);
  f("prisondoorClosed", prisondoorClosed);
  f("morgaInBastu", morgaInBastu);
  f("bastuTimer", bastuTimer);
  f("bastuDoorTimer", bastuDoorTimer);
  f("bastuTimeOff", bastuTimeOff);
  f("morgasVarSpeed", morgasVarSpeed);
  f("morgasAnimSpeed", morgasAnimSpeed);
  f("morgaLock", morgaLock);
  f("navComponent", navComponent);
  f("animationHolder", animationHolder);
  f.method("noArrow", [this] { noArrow(); });
}

}  // namespace game
