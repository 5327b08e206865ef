// The hunt: starting and keeping a chase, the search where she lost him, going to a noise, the
// capture test, the hiding places she checks, and which way she faces.
#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/morga_tuning.h"
#include "game/pursuer/music_faders.h"

namespace game {

using namespace morga;
using E = EnemyAIMorga;

namespace {

// The places she turns to, in the order facePlayerBed() tries them.
struct HidingPoint {
  bool E::*hiding;
  E::ObjectRef E::*point;
};
constexpr HidingPoint kHidingPoints[] = {
    {&E::hidingUnderBed1, &E::bedtargetTemp1},      {&E::hidingUnderBed2, &E::bedtargetTemp2},
    {&E::hidingUnderBed3, &E::bedtargetTemp3},      {&E::hidingInCoffin4, &E::coffintargetTemp4},
    {&E::hidingInCoffinBY, &E::coffintargetTempBY}, {&E::hidingInCar, &E::cartargetTemp},
};

// The three beds: the view under each and the holder of its sounds.
struct Bed {
  bool E::*hiding;
  E::ObjectRef E::*point;
  E::ObjectRef E::*cam;
  E::ObjectRef E::*soundHolder;
};
constexpr Bed kBeds[] = {
    {&E::hidingUnderBed1, &E::bedtargetTemp1, &E::bedCam1, &E::soundHolder1},
    {&E::hidingUnderBed2, &E::bedtargetTemp2, &E::bedCam2, &E::soundHolder2},
    {&E::hidingUnderBed3, &E::bedtargetTemp3, &E::bedCam3, &E::soundHolder3},
};

// The places she pulls him out of after her 3 s check: the coffins and the car.
struct Box {
  bool E::*playerInside;
  E::ObjectRef E::*point;
  bool car;  // only while she stands beside it and it is not moving; the car buttons go
};
constexpr Box kBoxes[] = {
    {&E::playerHidingInCoffin, &E::coffintargetTemp4, false},
    {&E::playerHidingInCoffinBackyard, &E::coffintargetTempBY, false},
    {&E::playerHidingInCar, &E::cartargetTemp, true},
};

void hide(const E::ObjectRef& o) {
  if (o) o->setActive(false);
}

}  // namespace

// Starts a hunt on sight, on the started car or on the carried teddy. In practice the last two
// don't count, so only seePlayer brings her.
void EnemyAIMorga::startHunt() {
  const bool practice = (playerHaveTeddy || playerStartCar) && difficulty() == kPractice;
  if (playerStartCar && !practice && !morgaLookUnderBed && !struck()) seePlayer = true;
  const bool hunt = seePlayer || (playerHaveTeddy && !practice);
  if (!hunt || morgaLookUnderBed || struck()) return;
  // These resets stand before the huntPlayer return, so every call with a reason to hunt zeroes
  // timerSee. Outside practice a carried teddy thus holds back the count in keepSight(), even with
  // the player out of view.
  morgaHearObject = false;
  timerSee = 0;
  safeTimer = 0;
  if (huntPlayer) return;
  huntPlayer = true;
  if (auto* music = huntMusic(); music && nightmare()) music->startFade = true;
  if (morgaIsFollow) return;
  morgaIsFollow = true;
  followPlayer();
}

// Sight clears timerSee; without it seePlayerTimer is armed and the count runs to kLostSight,
// about 300 calls at a dt of 0.02. morgaIsFollow has to fall at the end too, or the next call
// would arm the timer again.
void EnemyAIMorga::keepSight(float dt) {
  if (morgaIsFollow && !struck()) {
    if (seePlayer) {
      seePlayerTimer = false;
      timerSee = 0;
      safeTimer = 0;
    } else {
      seePlayerTimer = true;
    }
  }
  if (!seePlayerTimer || struck()) return;
  timerSee += dt;
  if (timerSee < kLostSight) return;
  // Lost him: she searches where she is.
  seePlayerTimer = huntPlayer = morgaIsFollow = false;
  if (auto* music = huntMusic(); music && nightmare()) music->startFade = false;
  timerSee = 0;
  safeTimer = 0;
  startTimerSearch = MorgaSearching = true;
}

void EnemyAIMorga::search(float dt) {
  if (struck() || !startTimerSearch || morgaLookUnderBed) return;
  if (MorgaSearching) {
    setAgentSpeed(0);
    if (!moving()) crossFade(kLook);
  }
  timerSearch += dt;
  if (timerSearch < kSearch) return;
  walkOrIdle();
  setWalkClipSpeed(kPatrolClipSpeed);
  morgaHearObject = false;
  if (morgaIsFollow) return;
  startTimerSearch = MorgaSearching = false;
  timerSearch = 0;
  if (!morgaSeeDoor && !morgaSeeLockedDoor) setAgentSpeed(kPatrolSpeed);
  // newNav() reads number, so the draw comes first: 7 gives (7 - 1) / 2, nav[3].
  draw();
  newNav();
  if (difficulty() != kPractice) startSequence(dropBearTrap());
  if (morgaSounds) morgaSounds->sendMessage(playerInPrison && prisondoorClosed ? "morgaSkrattar" : "startMorgaSound");
}

// Catches him in the open. The coffins and the car are left to hidingPlaces(), which pulls him out
// after its own wait.
void EnemyAIMorga::captureTest() {
  if (distance >= attackDistance || !seePlayer || struck()) return;
  if (morgaLookUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar || playerInHole)
    return;
  if (playerGetCaught) return;  // already under way
  playerGetCaught = attackingPlayer = true;
  startSequence(Playercaught());
  if (playerPos) transform().lookAt(playerPos->transform().position());
}

// Acts only during a chase and with distanceWaypoint under 4. One count, timerBed, serves beds and
// boxes: it grows by dt on each call while she checks, and at 3 s she acts.
void EnemyAIMorga::hidingPlaces(float dt) {
  if (distanceWaypoint < kHidingCheckRange) {
    if (playerHidingUnderBed && morgaIsFollow) {
      if (!morgaLookUnderBed && moving()) crossFade(kIdle);
      setAgentSpeed(0);
      facePlayerBed();
      if (!morgaLookUnderBed) timerBed += dt;
      if (timerBed < kHidingCheck || !playerHidingUnderBed) return;
      hide(optionButton);
      crossFade(kLookBed);
      // Once this is set timerBed no longer grows, and it restarts from 0, so later calls return
      // at the kHidingCheck test and this block runs once per look.
      morgaLookUnderBed = true;
      timerBed = 0;
      safeTimer = 0;
      hide(allBedButtons);
      for (const Bed& bed : kBeds) {
        if (!(this->*bed.hiding)) continue;
        if (const ObjectRef& cam = this->*bed.cam) writeFieldOnAny(*cam, "lookAtMorga", true);
        if (!soundPlaying) {
          soundPlaying = true;
          if (const ObjectRef& holder = this->*bed.soundHolder) holder->sendMessage("playerCaught");
        }
        break;
      }
      if (gameController) gameController->sendMessage("EndDayUnderBed");
      soundPlaying = false;
      return;
    }
    for (const Box& box : kBoxes) {
      if (!(this->*box.playerInside) || !morgaIsFollow) continue;
      if (box.car) {
        engine::Component* car = gameController ? gameController->getComponent("checkTheCar") : nullptr;
        const bool carMoving = car && engine::getField(*car, "carMoving").get<bool>();
        // A moving car, or her not beside it, pauses the count; timerBed keeps its value
        // meanwhile. Without a checkTheCar component the car counts as standing.
        if (!morgaStandBesideCar || carMoving) continue;
      }
      setAgentSpeed(0);
      facePlayerBed();
      if (moving()) crossFade(kIdle);
      if (!morgaLookUnderBed) timerBed += dt;
      if (timerBed < kHidingCheck || !(this->*box.playerInside)) return;
      hide(optionButton);
      timerBed = 0;
      safeTimer = 0;
      hide(allBedButtons);
      if (box.car)
        for (const ObjectRef* button : {&startCarButton, &forwardButton, &reverseButton}) hide(*button);
      startSequence(Playercaught());
      return;
    }
  }
  // followPlayer() sets target back to the player, so it must not run while he hides, or it would
  // undo the place chosen by chaseIntoHidingPlace().
  const bool hidden = playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
  if (!hidden && morgaIsFollow) followPlayer();  // refreshes the chase every step
}

void EnemyAIMorga::goToNoiseMarker() {
  if (!morgaHearObject || seePlayer || morgaIsFollow) return;
  engine::Object* marker = find(kMarker);
  // With an old marker about, she takes the new one or falls back to nav[0]; with neither, the
  // target stays as it was.
  if (find(kOldMarker))
    target = marker ? ObjectRef(marker) : nav[0];
  else if (marker)
    target = marker;
  if (!morgaSeeDoor && !morgaSeeLockedDoor) setAgentSpeed(morgasVarSpeed);
  setWalkClipSpeed(morgasAnimSpeed);
  droppingBeartrap = false;
  // Zeroes safeTimer only while resetSafeTimer is unset. Doing it on every call would keep
  // patrolGiveUp() from reaching its 80 s, and a noise she can't get to would hold her.
  if (!resetSafeTimer) {
    resetSafeTimer = true;
    safeTimer = 0;
  }
}

void EnemyAIMorga::chaseIntoHidingPlace() {
  if (!seePlayer || !morgaIsFollow) return;
  if (playerHidingUnderBed) {
    for (const Bed& bed : kBeds)
      if (this->*bed.hiding) {
        target = this->*bed.point;
        break;
      }
    // Losing sight also lets keepSight() count: it ends the chase after 6 s unless startHunt()
    // zeroes the count. The 3 s check needs that chase, so she has to reach the bed in about 3 s.
    seePlayer = false;  // he is under the bed now, not in sight
    agent().stoppingDistance = kChaseStoppingDistance;
    droppingBeartrap = false;
    return;
  }
  for (const Box& box : kBoxes)
    if (this->*box.playerInside) {
      // seePlayer stays set here, unlike at a bed; captureTest() refuses these three flags by
      // itself.
      target = this->*box.point;
      return;
    }
}

// Makes the player the target and cancels a search. startHunt() calls it as a chase begins and
// hidingPlaces() repeats it while he is in the open, so it must bear repeated calls.
void EnemyAIMorga::followPlayer() {
  if (struck()) return;
  droppingBeartrap = false;
  if (!morgaSeeDoor && !morgaSeeLockedDoor) setAgentSpeed(morgasVarSpeed);
  agent().stoppingDistance = kChaseStoppingDistance;
  walkOrIdle();
  setWalkClipSpeed(morgasAnimSpeed);
  target = player;
  startTimerSearch = MorgaSearching = false;
  timerSearch = 0;
}

// ---- Facing ------------------------------------------------------------------------------------

void EnemyAIMorga::MorgaDecisions() {
  if (struck()) return;
  if (morgaIsFollow) {
    // Between the two distances nothing changes: at 3 she turns, at 7 playerNearMorga drops, at 5
    // neither happens.
    if (distance < kNearPlayerFace) facePlayer();
    if (distance > kNearPlayerLetGo) playerNearMorga = false;
  } else if (distance > kNearPlayerLetGo && target != player && !MorgaGonnaSmack) {
    playerNearMorga = false;
  }
}

void EnemyAIMorga::facePlayer() {
  if (struck() || !target) return;
  turnTowards(target->transform().position(), time().fixedDeltaTime);
}

// There is no break, so with two flags set the last matching entry in kHidingPoints decides where
// she looks.
void EnemyAIMorga::facePlayerBed() {
  for (const HidingPoint& p : kHidingPoints)
    if (this->*p.hiding && this->*p.point) transform().lookAt((this->*p.point)->transform().position());
}

void EnemyAIMorga::turnToNearPlayer(float dt) {
  if (!playerNearMorga || playerGetCaught || playerHiding || !playerPos) return;
  turnTowards(playerPos->transform().position(), dt);
}

}  // namespace game
