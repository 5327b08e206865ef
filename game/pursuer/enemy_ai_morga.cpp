/*
 * Sets her up, runs her decision step in a fixed order and holds the small helpers that the rules
 * share. Creation fixes flags and paces; the lookups by name and the first waypoint follow in
 * start(). Each physics step then measures distances, decides, and runs turning, sauna and pepper
 * even when the decision part returned early. Trigger callbacks and outside code mostly just write
 * fields, which take effect when a later step reads them. The situation text is rebuilt at the end
 * of each step from the resulting state.
 */
#include "game/pursuer/enemy_ai_morga.h"

#include <cstdio>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/pursuer/morga_tuning.h"
#include "game/pursuer/music_faders.h"

namespace game {

using namespace morga;

// ---- Set-up ------------------------------------------------------------------------

void EnemyAIMorga::awake() {
  hitByArrow = hitByGun = hitByCar = hitByPepper = hitByPepperStart = false;
  if (morgaLock) morgaLock->setActive(false);
  morgaPepperReact = MorgaGonnaSmack = bastuKilled = morgaStandBesideCar = playerInPrison = false;
  // An agent on her own object takes precedence; a reference wired to another one stays only when
  // she has none.
  if (auto* own = getComponent<engine::NavMeshAgent>()) navComponent = own;
  if (navComponent) navComponent->speed = kPatrolSpeed;
  // With no settings store, or no chase entry for the difficulty, both pace fields keep the values
  // they already had.
  if (auto chase = world().settings() ? chaseFor(difficulty()) : std::nullopt) {
    morgasVarSpeed = chase->speed;
    morgasAnimSpeed = chase->clipSpeed;
  }
  // Filled here too, so a reader has a valid line before the first physics step.
  situation = situationLine();
}

// What she looks up by name waits for her first step: the house switches its objects on one
// after another while it loads, and the player only gets up once the first morning has played.
void EnemyAIMorga::start() {
  // Must come before target is chosen, which depends on number. A draw of 7 gives index (7 - 1) /
  // 2 = 3, which is Nav4; the highest draw, 32, gives 15, which is Nav16. Each waypoint thus has
  // two draws.
  draw();
  player = find("Player");
  playerPos = find("Main Camera");
  for (int i = 0; i < kWaypoints; ++i) nav[std::size_t(i)] = find("Nav" + std::to_string(i + 1));
  // Waypoint k for draws 2k-1 and 2k.
  target = nav[std::size_t((int(number) - 1) / 2)];
}

// ---- The decision step -------------------------------------------------------------------------

void EnemyAIMorga::fixedUpdate() {
  const float dt = time().fixedDeltaTime;
  teddyEyes(dt);
  // Runs before decide() so that the rules see this step's distances, not those of the step
  // before.
  posture();
  decide(dt);
  // From here on the steps run whatever decide() did, so each has to check for itself whether she
  // is struck or he is caught.
  turnToNearPlayer(dt);
  sauna(dt);
  pepperBlindness(dt);
  pepperClipEnd();
  situation = situationLine();
}

void EnemyAIMorga::decide(float dt) {
  // A capture in progress skips every rule below, including the movement ones, until
  // playerGetCaught is cleared.
  if (holdWhileCaught()) return;
  replaceMissingTarget();
  patrolGiveUp(dt);
  knockOutReactions();
  walkAndStopClips();
  destinationAndArrival();
  waitAtWaypoint(dt);
  startHunt();
  keepSight(dt);
  search(dt);
  doorProbe(dt);
  groundProbe();
  captureTest();
  // playerGetCaught was false at the top, so if it is true here a rule above has just set it.
  // Being struck is first tested at this point, so the rules above also run for a struck pursuer
  // and must allow for that themselves.
  if (playerGetCaught || struck()) return;
  hidingPlaces(dt);
  goToNoiseMarker();
  chaseIntoHidingPlace();
  MorgaDecisions();
}

bool EnemyAIMorga::holdWhileCaught() {
  if (!playerGetCaught) return false;
  // After a fatal fall she is stopped and put in her idle clip again on every step. In other
  // captures her speed and clip are left untouched here, for the capture sequence to control.
  if (playerFallDeath) {
    setAgentSpeed(0);
    crossFade(kIdle);
  }
  return true;
}

void EnemyAIMorga::posture() {
  // While she is struck, both distances keep their last values and her rotation is left alone.
  if (struck()) return;
  // Keeps her upright whatever a look-at did. Written only when it changes anything: a written
  // pose stands for her agent's turn in that update, so writing it every step kept her from ever
  // turning to face where she walks.
  engine::quat r = transform().rotation();
  // This is the quaternion's x component, not an angle. It is 0 for a pure turn about the vertical
  // axis, so a pursuer who is already upright causes no write.
  if (r.x != 0) {
    r.x = 0;
    transform().setRotation(r);
  }
  // Without a target the old distance stays, so it may describe a waypoint she no longer has.
  if (target) distanceWaypoint = glm::distance(transform().position(), target->transform().position());
  if (playerPos) {
    // The distance to him is taken from her eye to his camera, or from her own origin when no eye
    // is wired.
    const engine::vec3 eye = morgaEye ? morgaEye->transform().position() : transform().position();
    distance = glm::distance(playerPos->transform().position(), eye);
  }
}

// ---- Her trigger volume ------------------------------------------------------------------------

void EnemyAIMorga::onTriggerStay(engine::Collider& other) {
  // A hiding player is ignored even inside the volume, so touching him there does not make him her
  // target.
  if (struck() || other.tag() != kPlayerTag || playerHiding) return;
  playerNearMorga = MorgaGonnaSmack = true;
  target = player;
}

void EnemyAIMorga::onTriggerExit(engine::Collider& other) {
  // Only the smack flag drops when he leaves; playerNearMorga and the target set in onTriggerStay
  // stay as they are.
  if (other.tag() == kPlayerTag) MorgaGonnaSmack = false;
}

// ---- Shared pieces -----------------------------------------------------------------------------

engine::NavMeshAgent& EnemyAIMorga::agent() const {
  // An agent added after her (rigs build her first) is found at its first use.
  if (!navComponent) navComponent = getComponent<engine::NavMeshAgent>();
  // Reached only when the wired reference and the lookup on her own object both came up empty; a
  // named error is raised instead of using a null agent. The member is mutable so that this const
  // helper can store what it finds.
  if (!navComponent) throw engine::MissingReference("EnemyAIMorga has no navigation agent");
  return *navComponent;
}

engine::Animation& EnemyAIMorga::clips() const { return componentOn<engine::Animation>(animationHolder); }

// Compared with exact zero, so the slightest drift counts as moving and selects the walk clip.
bool EnemyAIMorga::moving() const { return agent().velocity() != engine::vec3(0.0f); }
void EnemyAIMorga::setAgentSpeed(float s) const { agent().speed = s; }
void EnemyAIMorga::crossFade(const char* clip) const { clips().crossFade(clip); }
void EnemyAIMorga::walkOrIdle() const { crossFade(moving() ? kWalk : kIdle); }
void EnemyAIMorga::setWalkClipSpeed(float s) const { clips().setSpeed(kWalk, s); }
void EnemyAIMorga::draw() { number = float(random().range(1, kDraws)); }

void EnemyAIMorga::resume() {
  // Agent speed and walk-clip speed are chosen by the same flag, so her gait matches her pace.
  // Changing one without the other would make her feet slide.
  setAgentSpeed(morgaIsFollow ? morgasVarSpeed : kPatrolSpeed);
  setWalkClipSpeed(morgaIsFollow ? morgasAnimSpeed : kPatrolClipSpeed);
  walkOrIdle();
}

int EnemyAIMorga::difficulty() const { return settingsOf(world()).diffData(); }
bool EnemyAIMorga::nightmare() const { return settingsOf(world()).nightMareOnOff() == 1; }

fadeUpDownMorgaHunt* EnemyAIMorga::huntMusic() const {
  // No holder gives null, so callers must test the result before using it.
  return MorgaHuntMusicHolder ? &componentOn<fadeUpDownMorgaHunt>(MorgaHuntMusicHolder) : nullptr;
}

fadeUpDownTeddyMusic* EnemyAIMorga::teddyMusic() const {
  return teddyMusicHolder ? &componentOn<fadeUpDownTeddyMusic>(teddyMusicHolder) : nullptr;
}

void EnemyAIMorga::turnTowards(engine::vec3 point, float dt) {
  const engine::vec3 to = point - transform().position();
  // A point exactly at her position has no direction to turn to, so she keeps her heading.
  if (glm::length2(to) == 0.0f) return;
  // The turn is limited to speed * dt radians: at the default speed of 3 and a step of 0.02 s that
  // is 0.06, about 3.4 degrees per step.
  const engine::vec3 dir = engine::rotateTowards(transform().forward(), to, speed * dt);
  transform().setRotation(engine::lookRotation(dir));
}

// ---- The one-line readout ----------------------------------------------------------------------

const char* EnemyAIMorga::situationName() const {
  // The order is the priority, since the first match wins: a pursuer blinded in the middle of a
  // chase reads as "blinded", not "chasing".
  if (hitByArrow || hitByGun || hitByCar || bastuKilled) return "knocked-out";
  if (playerGetCaught || morgaLookUnderBed) return "capturing";
  if (hitByPepper || hitByPepperStart) return "blinded";
  if (morgaInBastu) return "in-sauna";
  if (droppingBeartrap) return "dropping-trap";
  if (morgaSeeDoor || morgaSeeLockedDoor) return "at-door";
  // Has to stand before the plain chase test, which would match as well and hide the difference.
  if (morgaIsFollow && target && target != player) return "checking-hiding-place";
  if (morgaIsFollow) return "chasing";
  if (startTimerSearch) return "searching";
  if (morgaHearObject) return "investigating";
  if (waypointStop) return "waiting";
  return "patrolling";
}

std::string EnemyAIMorga::situationLine() const {
  char line[256];
  // Reads the member directly instead of through agent(), which throws when there is none; awake()
  // calls this and must work without an agent.
  const float agentSpeed = navComponent ? navComponent->speed : 0.0f;
  std::snprintf(line, sizeof line,
                "%s target=%s speed=%.2f wait=%.1f see=%.1f search=%.1f bed=%.1f safe=%.1f door=%.1f", situationName(),
                target ? target->name().c_str() : "-", double(agentSpeed), double(timer), double(timerSee),
                double(timerSearch), double(timerBed), double(safeTimer), double(seeClosedDoorTimer));
  return line;
}

// ---- Return after a knock-out ------------------------------------------------------------------

void EnemyAIMorga::noArrow() {
  // All flags fall before anything below can throw, so a missing agent or Animation still leaves
  // her out of the struck state.
  hitByArrow = hitByGun = hitByCar = false;
  morgaStandBesideCar = bastuKilled = ragdollSpawn = morgaInBastu = false;
  // Both sauna timers return to the same values that they are declared with.
  bastuTimer = 15;
  bastuDoorTimer = 20;
  bastuTimeOff = huntPlayer = morgaIsFollow = false;
  hitByPepperStart = morgaPepperReact = hitByPepper = seePlayer = false;
  spiderIsDead = playerHaveTeddy = false;
  // Her pace and gait come back last: they need her agent and her clips.
  if (morgaLock) morgaLock->setActive(false);
  engine::NavMeshAgent* a = navComponent ? navComponent.get() : getComponent<engine::NavMeshAgent>();
  if (!a) throw engine::MissingReference("EnemyAIMorga has no navigation agent");
  // This is the chase pace although morgaIsFollow was cleared above; the patrol pace comes back
  // only when something sets it, as resume() does.
  a->speed = morgasVarSpeed;
  auto* c = animationHolder->getComponent<engine::Animation>();
  if (!c) throw engine::MissingReference("EnemyAIMorga.animationHolder has no Animation");
  c->setSpeed(kWalk, morgasAnimSpeed);
}

// ---- Fields ------------------------------------------------------------------------------------

// The house wires every reference; those marked found-at-start she finds by name herself, and
// NPoints is her own scratch list.
void EnemyAIMorga::fields(engine::Fields& f) {
  LH_FIELD(f, morgaEye);
  LH_FIELD(f, morgaLock);
  LH_FOUND_AT_START(f, target);
  LH_FIELD(f, bedtargetTemp1);
  LH_FIELD(f, bedtargetTemp2);
  LH_FIELD(f, bedtargetTemp3);
  LH_FIELD(f, coffintargetTemp4);
  LH_FIELD(f, coffintargetTempBY);
  LH_FIELD(f, cartargetTemp);
  LH_FIELD(f, bedCam1);
  LH_FIELD(f, bedCam2);
  LH_FIELD(f, bedCam3);
  LH_FIELD(f, coffinHead1);
  LH_FIELD(f, coffinHead2);
  LH_FIELD(f, carHead);
  LH_FIELD(f, hidingUnderBed1);
  LH_FIELD(f, hidingUnderBed2);
  LH_FIELD(f, hidingUnderBed3);
  LH_FIELD(f, hidingInCoffin4);
  LH_FIELD(f, hidingInCoffinBY);
  LH_FIELD(f, hidingInCar);
  LH_FIELD(f, playerHiding);
  LH_FIELD(f, playerInHole);
  LH_FIELD(f, morgaInBastu);
  LH_FIELD(f, bastuswitchOn);
  LH_FIELD(f, bastuBomNere);
  LH_FIELD(f, bastuTimeOff);
  LH_FIELD(f, bastuTimer);
  LH_FIELD(f, bastuDoorTimer);
  LH_FIELD(f, bastuDoor);
  LH_FIELD(f, bastuDoorCarv);
  LH_FIELD(f, StartbastuSafeTimer);
  LH_FIELD(f, bastuSafeTimer);
  LH_FOUND_AT_START(f, player);
  // Differs from the entry above only in its capital letter. They are two separate references, so
  // names must be matched with case.
  LH_FIELD(f, Player);
  LH_FOUND_AT_START(f, playerPos);
  LH_FIELD(f, navComponent);
  LH_FIELD(f, number);
  LH_FIELD(f, speed);
  // Static, so the names are built once and the character pointers handed over below stay valid
  // after this call. Entry 0 is nav1, in step with nav[0].
  static const std::vector<std::string> navNames = engine::numberedNames("nav", kWaypoints);
  for (std::size_t i = 0; i < nav.size(); ++i) f.foundAtStart(navNames[i].c_str(), nav[i]);
  LH_FIELD(f, seePlayer);
  LH_FIELD(f, seePlayerTimer);
  LH_FIELD(f, waypointStop);
  LH_FIELD(f, waypointStart);
  LH_FIELD(f, distanceWaypoint);
  LH_FIELD(f, distance);
  LH_FIELD(f, attackDistance);
  LH_FIELD(f, timer);
  LH_FIELD(f, timerSee);
  LH_FIELD(f, timerSearch);
  LH_FIELD(f, timerBed);
  LH_FIELD(f, safeTimer);
  LH_FIELD(f, resetSafeTimer);
  LH_FIELD(f, startTimerSearch);
  LH_FIELD(f, MorgaSearching);
  LH_FIELD(f, attackingPlayer);
  LH_FIELD(f, huntPlayer);
  LH_FIELD(f, morgaIsFollow);
  LH_FIELD(f, animationHolder);
  LH_FIELD(f, stopWalk);
  LH_FIELD(f, morgaHearObject);
  LH_FIELD(f, playerHidingUnderBed);
  LH_FIELD(f, playerHidingInCoffin);
  LH_FIELD(f, playerHidingInCoffinBackyard);
  LH_FIELD(f, playerHidingInCar);
  LH_FIELD(f, morgaStandBesideCar);
  LH_FIELD(f, morgaLookUnderBed);
  LH_FIELD(f, allBedButtons);
  LH_FIELD(f, playerGetCaught);
  LH_FIELD(f, playerFallDeath);
  LH_FIELD(f, dontHitPlayer);
  LH_FIELD(f, doorRay);
  LH_FIELD(f, checkGround);
  LH_FIELD(f, seeClosedDoorTimer);
  LH_FIELD(f, morgaSeeDoor);
  LH_FIELD(f, morgaSeeLockedDoor);
  LH_FIELD(f, stopSeeLockedDoor);
  LH_FIELD(f, gameController);
  LH_FIELD(f, playerCaughtLastTime);
  LH_FIELD(f, playerHukaKnapp);
  LH_FIELD(f, playerHukaKnappParent);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, PlayerCoffinPos);
  LH_FIELD(f, PlayerCoffinBYPos);
  LH_FIELD(f, PlayerCarPos);
  LH_FIELD(f, coffinLock);
  LH_FIELD(f, coffinLockBY);
  LH_FIELD(f, Spider);
  LH_FIELD(f, bearTrap);
  LH_FIELD(f, bearTrapOrganic);
  LH_FIELD(f, bearTrapSP);
  LH_FIELD(f, droppingBeartrap);
  LH_FIELD(f, soundPlaying);
  LH_FIELD(f, soundHolder1);
  LH_FIELD(f, soundHolder2);
  LH_FIELD(f, soundHolder3);
  LH_FIELD(f, playerSounds);
  LH_FIELD(f, morgaSounds);
  LH_OPTIONAL(f, NPoints);  // filled by the code while noise objects are removed
  LH_FIELD(f, seeStairs);
  LH_FIELD(f, hitByArrow);
  LH_FIELD(f, hitByGun);
  LH_FIELD(f, hitByCar);
  LH_FIELD(f, hitByPepper);
  LH_FIELD(f, hitByPepperStart);
  LH_FIELD(f, bastuKilled);
  LH_FIELD(f, ragdollSpawn);
  LH_FIELD(f, morgaRagdoll);
  LH_FIELD(f, morgaForceRagdoll);
  LH_FIELD(f, morgaDisaper);
  LH_FIELD(f, morgaGoneNormalText1);
  LH_FIELD(f, morgaGoneEasyText1);
  LH_FIELD(f, morgaGoneHardText1);
  LH_FIELD(f, morgaGoneExtremeText1);
  LH_FIELD(f, morgaGoneEasyShotText);
  LH_FIELD(f, morgaGoneNormalShotText);
  LH_FIELD(f, morgaGoneHardShotText);
  LH_FIELD(f, morgaGoneExtremeShotText);
  LH_FIELD(f, morgasVarSpeed);
  LH_FIELD(f, morgasAnimSpeed);
  LH_FIELD(f, playerInPrison);
  LH_FIELD(f, prisondoorClosed);
  LH_FIELD(f, playerNearMorga);
  LH_FIELD(f, MorgaGonnaSmack);
  LH_FIELD(f, playerHaveTeddy);
  LH_FIELD(f, spiderIsDead);
  LH_FIELD(f, playerStartCar);
  LH_FIELD(f, morgaEyeColorTimerOn);
  LH_FIELD(f, morgaEyeColorTimer);
  LH_FIELD(f, blindTimer);
  LH_FIELD(f, morgaPepperReact);
  LH_FIELD(f, morgaEyeColor);
  LH_FIELD(f, teddyMusicHolder);
  LH_FIELD(f, MorgaHuntMusicHolder);
  LH_FIELD(f, startCarButton);
  LH_FIELD(f, forwardButton);
  LH_FIELD(f, reverseButton);
  LH_FIELD(f, engineOnSound);
  LH_FIELD(f, engineOffSound);
  LH_FIELD(f, engineStartSound);
  LH_FIELD(f, ObjectHolder);
  LH_FIELD(f, morgaCloseTrigger);
  LH_FIELD(f, situation);
  LH_METHOD(f, noArrow);
  LH_METHOD(f, morgaHitByPepper);
  LH_METHOD(f, pepperAnimDone);
  LH_METHOD(f, morgaHitByCar);
  LH_METHOD(f, morgaHitByGun);
  LH_METHOD(f, followPlayer);
  LH_METHOD(f, newNav);
  // These four return a sequence, so each is wrapped to start it on her; a plain method entry has
  // nothing to run the returned sequence.
  f.method("Playercaught", [this] { startSequence(Playercaught()); });
  f.method("dropBearTrap", [this] { startSequence(dropBearTrap()); });
  f.method("cleaning", [this] { startSequence(cleaning()); });
  f.method("morgaHitByArrow", [this] { startSequence(morgaHitByArrow()); });
}

}  // namespace game
