// Patrol: waypoints, arrival, the wait there, the give-up count, the walk and stop clips, and
// the choice of the next waypoint.
#include "engine/anim/animation.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/morga_tuning.h"

namespace game {

using namespace morga;

void EnemyAIMorga::replaceMissingTarget() {
  if (!struck() && !target) target = nav[0];
}

void EnemyAIMorga::patrolGiveUp(float dt) {
  if (morgaIsFollow || morgaLookUnderBed || struck()) return;
  safeTimer += dt;
  if (safeTimer < kPatrolGiveUp) return;
  safeTimer = 0;
  if (target && target->name() == "Player") return;
  morgaHearObject = false;
  draw();
  newNav();
}

void EnemyAIMorga::walkAndStopClips() {
  if (struck() || morgaLookUnderBed) return;
  if (!moving()) {
    if (stopWalk) return;
    stopWalk = true;  // the stop clip once per stop
    if (!attackingPlayer && !huntPlayer) crossFade(morgaHearObject ? kLook : kIdle);
    return;
  }
  if (playerGetCaught) return;
  stopWalk = false;
  if (morgaIsFollow) {
    if (!seePlayer) return;
    crossFade(kWalk);
    setWalkClipSpeed(morgasAnimSpeed);
    agent().stoppingDistance = kChaseStoppingDistance;
  } else if (!morgaSeeDoor && !morgaSeeLockedDoor && !droppingBeartrap) {
    crossFade(kWalk);
    setWalkClipSpeed(kPatrolClipSpeed);
    setAgentSpeed(kPatrolSpeed);
  }
}

void EnemyAIMorga::destinationAndArrival() {
  if (struck() || !target || morgaLookUnderBed) return;
  agent().setDestination(target->transform().position());
  if (seePlayer || morgaIsFollow || MorgaSearching) return;
  if (prisondoorClosed || distanceWaypoint < kArrival) {
    if (!waypointStart || waypointStop) return;
    waypointStop = true;
    waypointStart = false;
    timer = 0;
    if (target->name() == kMarker) {  // arrived at a noise: look around there
      startTimerSearch = MorgaSearching = true;
      startSequence(cleaning());
    }
  } else if (!waypointStop) {
    waypointStart = true;  // far enough away for the next arrival to count
  }
}

void EnemyAIMorga::waitAtWaypoint(float dt) {
  if (struck()) return;
  if (waypointStop && !startTimerSearch) timer += dt;
  if (timer < kWaypointWait || morgaLookUnderBed) return;
  waypointStop = false;
  waypointStart = true;
  timer = 0;
  if (morgaIsFollow) return;
  draw();
  newNav();
}

void EnemyAIMorga::newNav() {
  if (struck()) return;
  droppingBeartrap = false;
  if (!morgaHearObject) {
    // No noise pending: the old noise objects and markers go, and the furniture is tidied later.
    NPoints.clear();
    for (engine::Object* o : findAllWithTag(kNoiseTag)) NPoints.emplace_back(o);
    for (auto& o : NPoints) destroy(o.get());
    startSequence(cleaning());
  }
  setWalkClipSpeed(kPatrolClipSpeed);
  if (target) agent().setDestination(target->transform().position());
  setAgentSpeed(kPatrolSpeed);
  safeTimer = 0;
  const int draw = int(number);
  if (draw >= 1 && draw <= kDraws) target = nav[std::size_t((draw - 1) / 2)];
}

}  // namespace game
