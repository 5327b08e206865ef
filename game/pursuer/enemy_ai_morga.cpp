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
  LH_FIELD(f, playerGetCaught);
  LH_FIELD(f, attackingPlayer);
  LH_FIELD(f, huntPlayer);
  LH_FIELD(f, playerFallDeath);
  LH_FIELD(f, dontHitPlayer);
  LH_FIELD(f, playerCaughtLastTime);
  LH_FIELD(f, morgaIsFollow);
  LH_FIELD(f, seePlayer);
  LH_FIELD(f, playerNearMorga);
  LH_FIELD(f, MorgaGonnaSmack);
  LH_FIELD(f, morgaLookUnderBed);
  LH_FIELD(f, playerHiding);
  LH_FIELD(f, playerInHole);
  LH_FIELD(f, playerHidingUnderBed);
  LH_FIELD(f, playerHidingInCoffin);
  LH_FIELD(f, playerHidingInCoffinBackyard);
  LH_FIELD(f, playerHidingInCar);
  LH_FIELD(f, hidingUnderBed1);
  LH_FIELD(f, hidingUnderBed2);
  LH_FIELD(f, hidingUnderBed3);
  LH_FIELD(f, hidingInCoffin4);
  LH_FIELD(f, hidingInCoffinBY);
  LH_FIELD(f, hidingInCar);
  LH_FIELD(f, playerHaveTeddy);
  LH_FIELD(f, timerBed);
  LH_FIELD(f, hitByArrow);
  LH_FIELD(f, hitByGun);
  LH_FIELD(f, hitByCar);
  LH_FIELD(f, hitByPepper);
  LH_FIELD(f, hitByPepperStart);
  LH_FIELD(f, morgaPepperReact);
  LH_FIELD(f, bastuKilled);
  LH_FIELD(f, ragdollSpawn);
  LH_FIELD(f, spiderIsDead);
  LH_FIELD(f, morgaStandBesideCar);
  LH_FIELD(f, playerInPrison);
  LH_FIELD(f, prisondoorClosed);
  LH_FIELD(f, morgaInBastu);
  LH_FIELD(f, bastuTimer);
  LH_FIELD(f, bastuDoorTimer);
  LH_FIELD(f, bastuTimeOff);
  LH_FIELD(f, morgasVarSpeed);
  LH_FIELD(f, morgasAnimSpeed);
  LH_FIELD(f, morgaLock);
  LH_FIELD(f, navComponent);
  LH_FIELD(f, animationHolder);
  LH_METHOD(f, noArrow);
}

}  // namespace game
