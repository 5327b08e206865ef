// The door probe (what holds her in front of a door, and when she opens it or gives up) and the
// ground probe (stairs widen her reach; gravel changes her footsteps).
#include <string_view>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/morga_tuning.h"

namespace game {

using namespace morga;

namespace {

enum class DoorRule {
  Closed,    // stop, open after 2 s
  Locked,    // stop, rattle, try to open, give up at 10 s
  Wardrobe,  // only when chasing a hidden player
  Clear,     // nothing in the way
};

// One row per tag the probe reads; any other tag does nothing. The door's own component owns its
// tag: she only plays the clips, which move the door.
struct DoorRow {
  std::string_view tag;
  DoorRule rule;
  const char* openClip;      // null: she only walks on
  const char* rattleClip;    // played every step of the first 2 s
  bool teddyOrCarKeepsPace;  // while he has the teddy or the engine runs she does not stop
  bool givesUpForGood;       // the same door is ignored until the ray leaves it
};
constexpr DoorRow kDoorRows[] = {
    {"innerdoorClosed", DoorRule::Closed, "InnerdoorOpen", nullptr, true, false},
    {"smalldoorClosed", DoorRule::Closed, "SmallDoorOpen", nullptr, true, false},
    {"innerdoorLocked", DoorRule::Locked, "InnerdoorOpen", "InnerdoorLocked", true, true},
    {"bastudoorLocked", DoorRule::Locked, nullptr, nullptr, false, false},
    {"garde1Closed", DoorRule::Wardrobe, "Garde1Open", nullptr, false, false},
    {"Untagged", DoorRule::Clear, nullptr, nullptr, false, false},
};

const DoorRow* doorRowFor(std::string_view tag) {
  for (const DoorRow& row : kDoorRows)
    if (row.tag == tag) return &row;
  return nullptr;
}

// The clips of the door the ray hit: on the hit collider's object or the first parent with them.
engine::Animation* doorClips(engine::Object* hit) {
  for (engine::Object* o = hit; o; o = o->parent())
    if (auto* a = o->getComponent<engine::Animation>()) return a;
  return nullptr;
}

void playOn(engine::Object* door, const char* clip) {
  if (!clip) return;
  if (auto* a = doorClips(door)) a->play(clip);
}

}  // namespace

void EnemyAIMorga::doorProbe(float dt) {
  if (!doorRay || difficulty() == kPractice) return;
  const engine::Transform& ray = doorRay->transform();
  const auto hit = engine::physics(world()).raycast(ray.position(), ray.forward(), kDoorRayLength);
  if (hit && struck()) return;
  const DoorRow* row = hit ? doorRowFor(hit->object->tag()) : nullptr;
  if (hit && !row) return;  // a tag no row reads
  if (!hit || row->rule == DoorRule::Clear) {
    morgaSeeDoor = morgaSeeLockedDoor = stopSeeLockedDoor = false;
    if (!struck() && moving()) crossFade(kWalk);
    return;
  }
  engine::Object* door = hit->object;

  // Held: stop unless he is in sight (and, for some doors, unless the teddy or the car calls her).
  auto hold = [&] {
    if (seePlayer) return;
    if (row->teddyOrCarKeepsPace && (playerHaveTeddy || playerStartCar))
      crossFade(kIdle);
    else
      setAgentSpeed(0);
  };

  // A closed door or the wardrobe: she waits 2 s in front of it, then opens it and walks on.
  auto openWhenDue = [&] {
    seeClosedDoorTimer += dt;
    if (!moving()) crossFade(kIdle);
    if (seeClosedDoorTimer < kDoorOpen) return;
    playOn(door, row->openClip);
    resume();
    seeClosedDoorTimer = 0;
  };

  switch (row->rule) {
    case DoorRule::Closed:
      morgaSeeDoor = true;
      hold();
      openWhenDue();
      break;
    case DoorRule::Locked:
      if (stopSeeLockedDoor) break;
      morgaSeeLockedDoor = true;
      seeClosedDoorTimer += dt;
      hold();
      if (!moving()) {
        crossFade(kIdle);
        setAgentSpeed(0);
      }
      if (seeClosedDoorTimer <= kLockedRattleUntil) playOn(door, row->rattleClip);
      if (seeClosedDoorTimer >= kLockedOpenFrom) {
        playOn(door, row->openClip);
        resume();
      }
      if (seeClosedDoorTimer >= kLockedGiveUp) {
        morgaSeeLockedDoor = false;
        stopSeeLockedDoor = row->givesUpForGood;
        seeClosedDoorTimer = 0;
        morgaHearObject = false;
        draw();
        newNav();
      }
      break;
    case DoorRule::Wardrobe:
      morgaSeeDoor = true;
      if (!morgaIsFollow) break;
      if (seePlayer) {
        seePlayerTimer = false;
        timerSee = 0;
        safeTimer = 0;
      } else if (playerHiding) {
        setAgentSpeed(0);
        openWhenDue();
      }
      seePlayerTimer = true;
      break;
    case DoorRule::Clear:
      break;
  }
}

void EnemyAIMorga::groundProbe() {
  if (!checkGround) return;
  const auto hit =
      engine::physics(world()).raycast(checkGround->transform().position(), -engine::kUp, kGroundRayLength);
  if (!hit) return;
  engine::Component* footsteps = animationHolder ? animationHolder->getComponent("MorgaFootstep") : nullptr;
  auto walkGrus = [&](bool on) {
    if (!footsteps) return;  // footsteps not on her yet
    engine::NoReferences none;
    engine::setField(*footsteps, "walkGrus", on, none);
  };
  const std::string& name = hit->object->name();
  if (name == kStairs && !seeStairs) {
    seeStairs = true;
    attackDistance = kStairsAttackDistance;
  } else if (name == kFloorName && seeStairs) {
    seeStairs = false;
    attackDistance = kFloorAttackDistance;
    walkGrus(false);
  }
  const std::string& tag = hit->object->tag();
  if (tag == "grus")
    walkGrus(true);
  else if (tag == "golv")
    walkGrus(false);
}

}  // namespace game
