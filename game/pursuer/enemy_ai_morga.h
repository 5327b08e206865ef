#pragma once
// The pursuer's state: every flag and timer that the day cycle, the captures and the player's
// fall write or read. The decision step itself is not here yet; being enabled is what the day
// cycle switches (disabled while the player wakes up, enabled when he gets control).
#include "engine/core/component.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class EnemyAIMorga final : public engine::Component {
  COMPONENT_TYPE(EnemyAIMorga)

 public:
  // Capture and hunt.
  bool playerGetCaught = false;
  bool attackingPlayer = false;
  bool huntPlayer = false;
  bool playerFallDeath = false;
  bool dontHitPlayer = false;
  bool playerCaughtLastTime = false;  // scene value: selects the striking capture
  bool morgaIsFollow = false;
  bool seePlayer = false;
  bool playerNearMorga = false;
  bool MorgaGonnaSmack = false;
  bool morgaLookUnderBed = false;

  // Hiding.
  bool playerHiding = false;
  bool playerInHole = false;
  bool playerHidingUnderBed = false;
  bool playerHidingInCoffin = false;
  bool playerHidingInCoffinBackyard = false;
  bool playerHidingInCar = false;
  bool hidingUnderBed1 = false;
  bool hidingUnderBed2 = false;
  bool hidingUnderBed3 = false;
  bool hidingInCoffin4 = false;
  bool hidingInCoffinBY = false;
  bool hidingInCar = false;
  bool playerHaveTeddy = false;
  float timerBed = 0;

  // Knock-outs.
  bool hitByArrow = false;
  bool hitByGun = false;
  bool hitByCar = false;
  bool hitByPepper = false;
  bool hitByPepperStart = false;
  bool morgaPepperReact = false;
  bool bastuKilled = false;
  bool ragdollSpawn = false;
  bool spiderIsDead = false;

  // Places.
  bool morgaStandBesideCar = false;
  bool playerInPrison = false;
  bool prisondoorClosed = false;
  bool morgaInBastu = false;
  float bastuTimer = 15;
  float bastuDoorTimer = 20;
  bool bastuTimeOff = false;

  // Chase tuning, by difficulty.
  float morgasVarSpeed = 3.0f;
  float morgasAnimSpeed = 1.0f;

  engine::Ref<engine::Object> morgaLock;         // shown while blinded
  engine::Ref<engine::NavMeshAgent> navComponent;
  engine::Ref<engine::Object> animationHolder;   // child with her clips

  // Clears the knock-out state when she comes back: flags down, chase speed and walk-clip
  // speed restored.
  void noArrow();

  void fields(engine::Fields& f) override;

  // Written by the senses (merged into the declaration order later)
  bool morgaHearObject = false;   // a noise marker calls her
  bool startTimerSearch = false;  // a search count runs
  bool MorgaSearching = false;    // she stands and looks around during the search
  float timerSearch = 0;
  bool resetSafeTimer = false;    // the patrol give-up count was reset for the current noise
};

}  // namespace game
