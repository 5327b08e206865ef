/*
 * Runs four small door pieces that share no state with each other. Two wait for a trigger or a
 * flag and then act, one moves a little each frame towards the end its plate asks for, and one
 * swaps object sets when called.
 */
#include "game/doors/small_doors.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

void openSecretDoorTrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  componentOn<engine::Animation>(door).play("SecretDoorOpen");
  setActive(doorljud, true);
  destroy(doorTrigger.get());
}

void openSecretDoorTrigger::fields(engine::Fields& f) {
  LH_FIELD(f, door);
  LH_FIELD(f, doorljud);
  LH_FIELD(f, doorTrigger);
}

void destroyCarDoor::update() {
  if (!destroyBrokenCardorr) return;
  // The timer stands still until the flag is set, so by default the object goes 20 seconds after
  // that.
  brokenCardoorTimer -= time().deltaTime;
  if (brokenCardoorTimer <= 0) destroy(&object());
}

void destroyCarDoor::fields(engine::Fields& f) {
  LH_FIELD(f, brokenCardoorTimer);
  LH_FIELD(f, destroyBrokenCardorr);
}

void doorSlide::awake() {
  engine::vec3 p = transform().position();
  p.x = kOpenX;
  transform().setPosition(p);
}

void doorSlide::update() {
  engine::vec3 p = transform().position();
  // Each end flag blocks one direction. The way from 20.61 to 16.31 is about 4.3 metres, so a full
  // slide takes about 1.4 seconds.
  if (plattaTryck && !maxH) p.x -= kSpeed * time().deltaTime;
  if (!plattaTryck && !maxV) p.x += kSpeed * time().deltaTime;
  transform().setPosition(p);
  if (p.x <= kShutX) {
    maxH = true;
    StopSound();
  } else if (p.x >= kOpenX) {
    maxV = true;
    StopSound();
  } else {
    // Between the ends both directions are free again, and the next arrival may stop the sound
    // once more.
    maxH = maxV = stopsound = false;
  }
}

void doorSlide::StartSound() { slideSound->play(); }

void doorSlide::StopSound() {
  if (stopsound) return;
  stopsound = true;
  slideSound->stop();
}

void doorSlide::fields(engine::Fields& f) {
  LH_FIELD(f, plattaTryck);
  LH_FIELD(f, maxH);
  LH_FIELD(f, maxV);
  LH_FIELD(f, stopsound);
  LH_FIELD(f, slideSound);
  LH_METHOD(f, StartSound);
  LH_METHOD(f, StopSound);
}

void OpenorClose::OpenOrClose() {
  // Hiding comes first, so an object in both lists ends up shown.
  for (const auto& o : CloseObjs) setActive(o, false);
  for (const auto& o : OpenObjs) setActive(o, true);
}

void OpenorClose::fields(engine::Fields& f) {
  LH_FIELD(f, CloseObjs);
  LH_FIELD(f, OpenObjs);
  LH_METHOD(f, OpenOrClose);
}

}  // namespace game
