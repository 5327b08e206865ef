#pragma once
// The pursuer's decision logic: where she walks, how fast, which clip plays, whether she opens a
// door, hunts, searches, checks a hiding place or catches the player. Others tell her almost
// everything by writing her public fields (sight, noise, hiding places, weapons, the day cycle);
// she reads them in her next physics step.
//
// The step is split by topic: patrol (morga_patrol.cpp), hunt and hiding places (morga_hunt.cpp),
// the door and ground probes (morga_doors.cpp), teddy, knock-outs, sauna and pepper
// (morga_hazards.cpp), the timed sequences (morga_sequences.cpp); tuning in morga_tuning.h.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/template.h"

namespace engine {
class Animation;
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class fadeUpDownMorgaHunt;
class fadeUpDownTeddyMusic;

class EnemyAIMorga final : public engine::Component {
  COMPONENT_TYPE(EnemyAIMorga)

 public:
  using ObjectRef = engine::Ref<engine::Object>;
  static constexpr int kWaypoints = 16;

  // Fields in the order the behaviour was laid out; "transforms" are object references.
  ObjectRef morgaEye;   // distance is measured from here; carries EnemyEye
  ObjectRef morgaLock;  // shown while blinded
  ObjectRef target;     // where she is going
  ObjectRef bedtargetTemp1, bedtargetTemp2, bedtargetTemp3;
  ObjectRef coffintargetTemp4, coffintargetTempBY;
  ObjectRef cartargetTemp;
  ObjectRef bedCam1, bedCam2, bedCam3;
  ObjectRef coffinHead1, coffinHead2, carHead;
  bool hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
  bool hidingInCoffin4 = false, hidingInCoffinBY = false, hidingInCar = false;
  bool playerHiding = false;
  bool playerInHole = false;
  bool morgaInBastu = false;
  bool bastuswitchOn = false;
  bool bastuBomNere = false;
  bool bastuTimeOff = false;
  float bastuTimer = 15;
  float bastuDoorTimer = 20;
  ObjectRef bastuDoor;
  engine::Ref<engine::NavMeshObstacle> bastuDoorCarv;
  bool StartbastuSafeTimer = false;
  float bastuSafeTimer = 0;
  ObjectRef player;     // "Player", found at creation
  ObjectRef Player;     // scene: re-activated when pulled out of a coffin or the car
  ObjectRef playerPos;  // "Main Camera", found at creation
  mutable engine::Ref<engine::NavMeshAgent> navComponent;
  float number = 0;                       // last draw, 1..32
  float speed = 3;                        // turning rate, radians per second
  std::array<ObjectRef, kWaypoints> nav;  // "Nav1".."Nav16", found at creation (fields nav1..nav16)
  bool seePlayer = false;
  bool seePlayerTimer = false;
  bool waypointStop = false;
  bool waypointStart = true;
  float distanceWaypoint = 0;
  float distance = 0;
  float attackDistance = 4;
  float timer = 0;
  float timerSee = 0;
  float timerSearch = 0;
  float timerBed = 0;
  float safeTimer = 0;
  bool resetSafeTimer = false;
  bool startTimerSearch = false;
  bool MorgaSearching = false;
  bool attackingPlayer = false;
  bool huntPlayer = false;
  bool morgaIsFollow = false;
  ObjectRef animationHolder;  // child with her clips
  bool stopWalk = false;
  bool morgaHearObject = false;
  bool playerHidingUnderBed = false, playerHidingInCoffin = false, playerHidingInCoffinBackyard = false,
       playerHidingInCar = false;
  bool morgaStandBesideCar = false;
  bool morgaLookUnderBed = false;
  ObjectRef allBedButtons;
  bool playerGetCaught = false;
  bool playerFallDeath = false;
  bool dontHitPlayer = false;
  ObjectRef doorRay;
  ObjectRef checkGround;
  float seeClosedDoorTimer = 0;
  bool morgaSeeDoor = false, morgaSeeLockedDoor = false;
  bool stopSeeLockedDoor = false;
  ObjectRef gameController;
  bool playerCaughtLastTime = false;  // scene value: selects the striking capture
  ObjectRef playerHukaKnapp, playerHukaKnappParent;
  ObjectRef optionButton;
  ObjectRef PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;
  ObjectRef coffinLock, coffinLockBY;
  ObjectRef Spider;
  engine::Template bearTrap, bearTrapOrganic;
  ObjectRef bearTrapSP;
  bool droppingBeartrap = false;
  bool soundPlaying = false;
  ObjectRef soundHolder1, soundHolder2, soundHolder3;
  ObjectRef playerSounds;
  ObjectRef morgaSounds;
  std::vector<ObjectRef> NPoints;  // scratch: noise objects being removed
  bool seeStairs = false;
  bool hitByArrow = false, hitByGun = false, hitByCar = false;
  bool hitByPepper = false;
  bool hitByPepperStart = false;
  bool bastuKilled = false;
  bool ragdollSpawn = false;
  engine::Template morgaRagdoll, morgaForceRagdoll;
  ObjectRef morgaDisaper;
  ObjectRef morgaGoneNormalText1, morgaGoneEasyText1, morgaGoneHardText1, morgaGoneExtremeText1;
  ObjectRef morgaGoneEasyShotText, morgaGoneNormalShotText, morgaGoneHardShotText, morgaGoneExtremeShotText;
  float morgasVarSpeed = 0;
  float morgasAnimSpeed = 0;
  bool playerInPrison = false, prisondoorClosed = false;
  bool playerNearMorga = false;
  bool MorgaGonnaSmack = false;
  bool playerHaveTeddy = false;
  bool spiderIsDead = false;
  bool playerStartCar = false;
  bool morgaEyeColorTimerOn = false;
  float morgaEyeColorTimer = 0;
  float blindTimer = 30;
  bool morgaPepperReact = false;
  ObjectRef morgaEyeColor;
  ObjectRef teddyMusicHolder, MorgaHuntMusicHolder;
  ObjectRef startCarButton, forwardButton, reverseButton;
  ObjectRef engineOnSound, engineOffSound, engineStartSound;
  ObjectRef ObjectHolder;
  ObjectRef morgaCloseTrigger;
  // Her situation in one line, refreshed every step, for the field probe and the overlay.
  std::string situation;

  // The set-up: flags, pace and chase pace at creation; the lookups by name before her first step.
  void awake() override;
  void start() override;
  // The decision step, in its fixed order.
  void fixedUpdate() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  void morgaHitByPepper();
  void pepperAnimDone();
  engine::Sequence morgaHitByArrow();
  void morgaHitByCar();
  void morgaHitByGun();
  engine::Sequence dropBearTrap();
  void MorgaDecisions();
  void facePlayer();
  void facePlayerBed();
  engine::Sequence Playercaught();
  void followPlayer();
  void newNav();
  engine::Sequence cleaning();
  // Clears the knock-out state when she comes back: flags down, chase speed and walk-clip
  // speed restored.
  void noArrow();

  // Knocked out, killed or reeling from pepper: almost every rule waits while this holds.
  bool struck() const { return hitByArrow || hitByGun || bastuKilled || hitByCar || hitByPepperStart; }
  // "patrolling target=Nav3 speed=1.2 ..." (see situationLine in enemy_ai_morga.cpp).
  std::string situationLine() const;
  const char* situationName() const;

  void fields(engine::Fields& f) override;

 private:
  // The steps, in the order fixedUpdate and decide() run them.
  void teddyEyes(float dt);         // 1
  void posture();                   // 2
  void decide(float dt);            // 3..19; a return is "go on at step 20"
  bool holdWhileCaught();           // 3
  void replaceMissingTarget();      // 4
  void patrolGiveUp(float dt);      // 5
  void knockOutReactions();         // 6
  void walkAndStopClips();          // 7
  void destinationAndArrival();     // 8
  void waitAtWaypoint(float dt);    // 9
  void startHunt();                 // 10
  void keepSight(float dt);         // 11
  void search(float dt);            // 12
  void doorProbe(float dt);         // 13
  void groundProbe();               // 14
  void captureTest();               // 15
  void hidingPlaces(float dt);      // 16
  void goToNoiseMarker();           // 17
  void chaseIntoHidingPlace();      // 18
  void turnToNearPlayer(float dt);  // 20
  void sauna(float dt);             // 21
  void pepperBlindness(float dt);   // 22
  void pepperClipEnd();             // 23

  // Shared pieces of the rules.
  engine::NavMeshAgent& agent() const;
  engine::Animation& clips() const;
  bool moving() const;
  void setAgentSpeed(float s) const;
  void crossFade(const char* clip) const;
  void walkOrIdle() const;  // "Walk" when moving, else "idle"
  void setWalkClipSpeed(float s) const;
  void draw();  // number = uniform 1..32
  void resume();
  void lockSaunaDoor();
  int difficulty() const;
  bool nightmare() const;
  fadeUpDownMorgaHunt* huntMusic() const;  // null in a house without hunt music
  fadeUpDownTeddyMusic* teddyMusic() const;
  void knockOut(const engine::Template& ragdoll, bool shot);
  void turnTowards(engine::vec3 point, float dt);
};

}  // namespace game
