/*
 * Moves a door along x, toward kShutX while plattaTryck is set and toward kOpenX otherwise, with
 * maxH and maxV ending the motion at the two ends.
 */
#include "game/doors/door_slide.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace game {

void doorSlide::awake() {
  engine::vec3 p = transform().position();
  p.x = kOpenX;
  transform().setPosition(p);
}

void doorSlide::update() {
  engine::vec3 p = transform().position();
  if (plattaTryck && !maxH) p.x -= kSpeed * time().deltaTime;
  if (!plattaTryck && !maxV) p.x += kSpeed * time().deltaTime;
  transform().setPosition(p);
  // x is not clamped, so it can pass an end by one frame's step: 3 / 60 = 0.05 at 60 frames a
  // second.
  if (p.x <= kShutX) {
    maxH = true;
    StopSound();
  } else if (p.x >= kOpenX) {
    maxV = true;
    StopSound();
  } else {
    maxH = maxV = stopsound = false;
  }
}

void doorSlide::StartSound() { slideSound->play(); }

void doorSlide::StopSound() {
  // update() calls this in every frame spent at an end; the flag lets one stop through per move.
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

}  // namespace game
