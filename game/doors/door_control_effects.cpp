// The door control's rows that do more than play a clip: the car, the garage port, the kitchen
// and cellar machines, the window, the secret door, the painting lever and the sauna.
//
// Calls into parts of the game this build does not have yet are left out where they stand
// (marked "not built yet"); the flags on this side are kept, so those parts find them set.
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/common/scene_access.h"
#include "game/doors/car_door.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

namespace {
void playOn(const engine::Ref<engine::Object>& holder, const char* clip) {
  componentOn<engine::Animation>(holder).play(clip);
}
}  // namespace

void openDoors::bootLocked(engine::Object& hit) {
  if (componentOn<PickUp>(objectsHolder).have("carKey")) {
    componentOn<engine::Animation>(engine::Ref<engine::Object>(&hit)).play("bakluckaOpen");
    return;
  }
  startHint(needCarkeyText);
  oneShot(bakluckaLocked);
}

void openDoors::garagePort(engine::Object& hit) {
  showButton(true);
  if (!openTheDoor) return;
  if (garageportLock) {
    playOn(garageportAnimHolder, "garageportOpen");
    oneShot(garagePortSound);
    destroy(&hit);
    writeField(*carSensorFront, "carFrontSensor", "garagedoorOpen", true);
    return;
  }
  if (playSound) return;
  playSound = true;
  startHint(garageportLockedText);
  oneShot(brokenCarDoor);
}

void openDoors::microwave(engine::Object&) { setActive(microSparks, true); }

void openDoors::fanHurt(engine::Object&) {
  playOn(footstepScriptHolder, "playerHurt");
  if (bloodScreenHolder) bloodScreenHolder->sendMessage("playerStuck");  // the hurt screen
  playerFanHurt = true;
}

// A window is climbed standing: the crouch flag belongs to the crawl button, a layer above.
bool openDoors::notCrouching() const { return !readFlag(*checkPcrouch, "playerCrawl", "PlayerHukarSig"); }

void openDoors::window(engine::Object&) {
  bool* side = canJumpOut ? &canJumpOut : canJumpIn ? &canJumpIn : nullptr;
  if (!side) {
    showButton(false);
    return;
  }
  showButton(true);
  if (!openTheDoor || playSound) return;
  playSound = true;
  // PlayerWindowController.jumpOut() / jumpIn() on winController: the window jumps are not built yet.
  showButton(false);
  *side = false;
  setActive(checkPcrouch, false);
}

void openDoors::guillotineLever(engine::Object&) { playOn(giljotin, "giljotinOn"); }

void openDoors::secretDoorPress(engine::Object&) {
  playOn(secretDoor, "SecretDoorOpenLittle");
  setActive(secretDoorTrigger, true);
}

void openDoors::carDoorDrops(engine::Object& hit) {
  if (auto* body = hit.getComponent<engine::Rigidbody>()) body->isKinematic = false;
  componentOn<destroyCarDoor>(engine::Ref<engine::Object>(&hit)).destroyBrokenCardorr = true;
}

void openDoors::paintingLever(engine::Object&) {
  playOn(tavelspak, "Tavelspak");
  playOn(bokhylla, "BookShelfMove");
  if (!bokhyllaLjud.empty()) componentOn<engine::AudioSource>(bokhylla).playOneShot(bokhyllaLjud);
}

// ---- the sauna ------------------------------------------------------------------------------

namespace {
void steam(const engine::Ref<engine::Object>& holder, bool on) {
  // The day end switches the steam off; the switch brings it back.
  if (on) setActive(holder, true);
  auto& particles = componentOn<engine::ParticleSystem>(holder);
  particles.emissionEnabled = on;
  if (on) particles.play();
}
}  // namespace

bool openDoors::saunaDoorClosed() const { return bastuDoor->compareTag("innerdoorClosed"); }

void openDoors::saunaSwitchOn(engine::Object&) {
  playOn(bastuSpak, "BastuSpakOn");
  bastuSpak->setTag("bastuspakOn");
  steam(bastuSteam, true);
  // EnemyAIMorga.bastuswitchOn = true: her sauna logic is not built yet.
}

void openDoors::saunaSwitchOff(engine::Object&) {
  playOn(bastuSpak, "BastuSpakOff");
  bastuSpak->setTag("bastuspakOff");
  steam(bastuSteam, false);
  // EnemyAIMorga.bastuswitchOn = false: not built yet.
  componentOn<EnemyAIMorga>(morga).bastuTimer = kBastuTimerSwitchedOff;
}

void openDoors::saunaBarDown(engine::Object&) {
  playOn(bastuBom, "BastuBomNer");
  bastuBom->setTag(engine::Object::kUntagged);
  bastuDoor->setTag("bastudoorLocked");
  if (componentOn<EnemyAIMorga>(morga).morgaInBastu) {
    bastuDoorCarv->carving = true;
    setActive(noiceObjectBastu, true);
  }
  startSequence(barDown());
  // EnemyAIMorga.bastuBomNere = true: not built yet.
}

void openDoors::saunaBarUp(engine::Object&) {
  playOn(bastuBom, "BastuBomUpp");
  bastuBom->setTag(engine::Object::kUntagged);
  bastuDoorCarv->carving = false;
  startSequence(barUp());
  // EnemyAIMorga.bastuBomNere = false and bastuSafeTimer = 0: not built yet.
}

engine::Sequence openDoors::barDown() {
  co_await engine::wait(kBarSettle);
  bastuBom->setTag("bastubomNere");
  setActive(noiceObjectBastu, false);
}

engine::Sequence openDoors::barUp() {
  co_await engine::wait(kBarSettle);
  bastuBom->setTag("bastubomUppe");
  bastuDoor->setTag("innerdoorClosed");
}

}  // namespace game
