/*
 * Turns contacts in placed zones into changes on the pursuer, mainly flags on her EnemyAIMorga.
 * Each handler first filters who touched it, with isPlayer() or isPursuerBody(). stopMorga writes
 * nothing on her and only frees planks. It destroys itself afterwards, while MorgaCloseSensor
 * switches its object off.
 */
#include "game/pursuer/pursuer_triggers.h"

#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"

namespace game {

bool isPursuerBody(const engine::Collider& collider) {
  return !collider.isTrigger && collider.object().compareTag("morga");
}

// Sets seePlayer but never clears it. The exit handler comes here too, so the step in which he
// leaves still counts as seen.
void morgaSeePlayerTrigger::keepSeen(engine::Collider& other) {
  if (!isPlayer(other)) return;
  auto& pursuer = componentOn<EnemyAIMorga>(morga);
  if (pursuer.playerNearMorga) pursuer.seePlayer = true;
}
void morgaSeePlayerTrigger::onTriggerStay(engine::Collider& other) { keepSeen(other); }
void morgaSeePlayerTrigger::onTriggerExit(engine::Collider& other) { keepSeen(other); }
void morgaSeePlayerTrigger::fields(engine::Fields& f) { LH_FIELD(f, morga); }

void MorgaCloseSensor::onTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  // Her trigger colliders are skipped and keep whatever state they have.
  for (auto* body : morga->getComponents<engine::Collider>())
    if (!body->isTrigger) body->setEnabled(true);
  componentOn<EnemyEye>(morgaEye).setEnabled(true);
  componentOn<EnemyAIMorga>(morga).hitByPepper = false;
  object().setActive(false);
}

void MorgaCloseSensor::fields(engine::Fields& f) {
  LH_FIELD(f, morga);
  LH_FIELD(f, morgaEye);
}

void stopMorga::onTriggerEnter(engine::Collider& other) {
  if (!isPursuerBody(other)) return;
  // Names and planks pair up by index: if only "PlankaVind2" is found, i = 1 frees planka2, plays
  // one clip and leaves the other two alone.
  const engine::Ref<engine::Object>* planks[3] = {&planka1, &planka2, &planka3};
  for (int i = 0; i < 3; ++i) {
    if (!find(kNailedNames[i])) continue;
    const engine::Ref<engine::Object>& plank = *planks[i];
    componentOn<engine::Rigidbody>(plank).isKinematic = false;
    plank->setTag("plankawalk");
    // A free sound: this trigger is gone at the end of the frame.
    engine::AudioSystem::of(world()).playClipAtPoint(taBortPlanka, transform().position());
  }
  destroy(&object());
}

void stopMorga::fields(engine::Fields& f) {
  LH_FIELD(f, planka1);
  LH_FIELD(f, planka2);
  LH_FIELD(f, planka3);
  LH_FIELD(f, taBortPlanka);
}

void morgaClosePrisondoor::onTriggerEnter(engine::Collider& other) {
  // His first contact sets playerEscaped, and from then on her entries no longer touch the door.
  if (isPlayer(other)) {
    auto& pursuer = componentOn<EnemyAIMorga>(morga);
    pursuer.playerInPrison = false;
    pursuer.playerHiding = false;
    playerEscaped = true;
    return;
  }
  if (!isPursuerBody(other) || playerEscaped) return;
  auto& pursuer = componentOn<EnemyAIMorga>(morga);
  // Returning before firstTime is touched means an entry made while she sees him does not use up
  // the one closing.
  if (pursuer.seePlayer) return;
  // True once the door has been closed: her first entry that gets this far falls through and
  // closes it, and later ones only clear prisondoorClosed.
  if (firstTime) {
    pursuer.prisondoorClosed = false;
    return;
  }
  firstTime = true;
  pursuer.prisondoorClosed = true;
  pursuer.morgaHearObject = false;
  pursuer.startTimerSearch = true;
  pursuer.timerSearch = kLaughIn;
  noiceObjects->setActive(false);
  writeField(*camSound, "camLampBlink", "soundOff", true);
}

void morgaClosePrisondoor::onTriggerStay(engine::Collider& other) {
  if (!isPursuerBody(other)) return;
  // doorClosed is this zone's own field, separate from the pursuer's prisondoorClosed.
  if (componentOn<EnemyAIMorga>(morga).seePlayer && doorClosed) doorClosed = false;
}

void morgaClosePrisondoor::fields(engine::Fields& f) {
  LH_FIELD(f, morga);
  LH_FIELD(f, noiceObjects);
  LH_FIELD(f, doorClosed);
  LH_FIELD(f, camSound);
  LH_FIELD(f, firstTime);
  LH_FIELD(f, playerEscaped);
}

// Written on each stay, so the flag comes back if something else clears it while she is still in
// the zone.
void morgaStandCarTrigger::onTriggerStay(engine::Collider& other) {
  if (isPursuerBody(other)) componentOn<EnemyAIMorga>(morga).morgaStandBesideCar = true;
}
void morgaStandCarTrigger::onTriggerExit(engine::Collider& other) {
  if (isPursuerBody(other)) componentOn<EnemyAIMorga>(morga).morgaStandBesideCar = false;
}
void morgaStandCarTrigger::fields(engine::Fields& f) { LH_FIELD(f, morga); }

}  // namespace game
