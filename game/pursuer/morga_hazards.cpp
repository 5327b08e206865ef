// What happens to her: the teddy's red eyes, the knock-outs, the sauna and the pepper spray.
#include "engine/anim/animation.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/morga_tuning.h"
#include "game/pursuer/music_faders.h"

namespace game {

using namespace morga;

namespace {
constexpr engine::Color kTeddyEyes{0.2264151f, 0, 0, 1};
constexpr engine::Color kPlainEyes{0.5882353f, 0.5882353f, 0.5882353f, 1};
}  // namespace

// While he has the teddy the timer is held at zero. Once he loses it, the red eyes and the music
// last until the timer passes kEyeColourReturn; taking the teddy back before then starts the count
// afresh.
void EnemyAIMorga::teddyEyes(float dt) {
  if (!playerHaveTeddy && !morgaEyeColorTimerOn) return;  // nothing to do: skip the settings read
  if (difficulty() == kPractice) return;
  auto setEyes = [&](const engine::Color& c) {
    if (!morgaEyeColor) return;
    if (auto* r = morgaEyeColor->getComponent<engine::MeshRenderer>()) r->material().color = c;
  };
  if (playerHaveTeddy) {
    setEyes(kTeddyEyes);
    morgaEyeColorTimer = 0;
    morgaEyeColorTimerOn = true;
    if (auto* music = teddyMusic()) music->startFade = true;
    return;
  }
  morgaEyeColorTimer += dt;
  if (morgaEyeColorTimer <= kEyeColourReturn) return;
  morgaEyeColorTimerOn = false;
  morgaEyeColorTimer = 0;
  setEyes(kPlainEyes);
  if (auto* music = teddyMusic()) music->startFade = false;
}

// The music flag is set on every call while a hit flag is up, the rest once. With several hits at
// once the arrow goes before the gun, and the gun before the car.
void EnemyAIMorga::knockOutReactions() {
  if (!hitByArrow && !hitByGun && !hitByCar) return;
  if (auto* music = huntMusic()) music->morgaDead = true;
  if (ragdollSpawn) return;  // the reaction runs once
  ragdollSpawn = true;
  setAgentSpeed(0);
  huntPlayer = false;
  if (hitByArrow) {
    object().setTag("Untagged");
    crossFade(kArrowHit);
    clips().setSpeed(kArrowHit, kArrowHitClipSpeed);
    startSequence(morgaHitByArrow());
  } else if (hitByGun) {
    morgaHitByGun();  // her tag stays "morga"
  } else {
    object().setTag("Untagged");
    morgaHitByCar();
  }
}

// With the switch on and bastuBomNere set, the heat and door timers run down together. With the
// switch off only the door timer does, and clearing bastuBomNere refills it. With the switch on
// and bastuBomNere clear, both stand still.
void EnemyAIMorga::sauna(float dt) {
  if (!morgaInBastu) return;
  if (bastuswitchOn && bastuBomNere) {
    bastuTimer -= dt;
    bastuDoorTimer -= dt;
    if (bastuTimer <= 0) {
      // Ends the sauna steps, so her death sequence is started once.
      morgaInBastu = false;
      bastuKilled = true;
      startSequence(morgaHitByArrow());  // the heat kills her
    }
    if (!bastuTimeOff && bastuDoorTimer <= 0) lockSaunaDoor();
  } else if (!bastuswitchOn) {
    if (!bastuBomNere) {
      bastuDoorTimer = kSaunaDoorReset;
      return;
    }
    if (!bastuTimeOff) {
      bastuDoorTimer -= dt;
      if (bastuDoorTimer <= 0) {
        lockSaunaDoor();
        StartbastuSafeTimer = true;
      }
    }
    // Counts only while the switch is off and bastuBomNere is set, otherwise it pauses; at
    // kSaunaSafe the door opens.
    if (StartbastuSafeTimer) {
      bastuSafeTimer += dt;
      if (bastuSafeTimer >= kSaunaSafe) {
        StartbastuSafeTimer = false;
        if (bastuDoor)
          if (auto* a = bastuDoor->getComponent<engine::Animation>()) a->play("InnerdoorOpen");
      }
    }
  }
}

// The new tag makes the door probe treat this as a locked door, where she stops and rattles. With
// carving off, the door no longer cuts a gap in the nav mesh, so her path can lead up to it.
void EnemyAIMorga::lockSaunaDoor() {
  bastuTimeOff = true;
  if (bastuDoor) bastuDoor->setTag("innerdoorLocked");
  if (bastuDoorCarv) bastuDoorCarv->carving = false;
}

// Repeated every step while she is blind, so that a sight or chase flag set elsewhere is cleared
// again. Her eye component is switched off too, since its update could raise seePlayer.
void EnemyAIMorga::pepperBlindness(float dt) {
  if (!hitByPepper) return;
  huntPlayer = false;
  if (auto* music = huntMusic(); music && nightmare()) music->startFade = false;
  if (morgaLock) morgaLock->setActive(true);
  seePlayer = morgaIsFollow = playerNearMorga = false;
  auto* body = getComponent<engine::Collider>();
  engine::Component* sight = morgaEye ? morgaEye->getComponent("EnemyEye") : nullptr;
  if (body) body->setEnabled(false);
  if (sight) sight->setEnabled(false);
  blindTimer -= dt;
  if (blindTimer < 0) {
    if (body) body->setEnabled(true);
    if (sight) sight->setEnabled(true);
    if (morgaCloseTrigger) morgaCloseTrigger->setActive(false);
    if (morgaLock) morgaLock->setActive(false);
    hitByPepper = false;
    // Refilled here for the next spray, as the countdown starts from whatever value is left.
    blindTimer = kBlindness;
    morgaPepperReact = true;
    morgaHitByPepper();  // she sees again: the clip once more
  } else if (!morgaPepperReact) {
    morgaPepperReact = true;
    morgaHitByPepper();
  }
}

// Waits for the clip to stop, then gives her a new destination once; clearing the flag prevents a
// repeat.
void EnemyAIMorga::pepperClipEnd() {
  if (!hitByPepperStart || clips().isPlaying(kPepperHit)) return;
  hitByPepperStart = false;
  pepperAnimDone();
}

void EnemyAIMorga::morgaHitByPepper() {
  setAgentSpeed(0);
  crossFade(kPepperHit);
}

void EnemyAIMorga::pepperAnimDone() { newNav(); }

}  // namespace game
