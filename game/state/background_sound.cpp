/*
 * Moves the volume of an audio source a little each frame while one of two public flags is set.
 * Other code starts a fade by setting a flag, and update() clears it when the end level is
 * reached.
 */
#include "game/state/background_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace game {

namespace {
engine::AudioSource& sourceOf(const engine::Component& c) {
  auto* source = c.getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("backgroundSound needs an AudioSource on " + c.name());
  return *source;
}
}  // namespace

void backgroundSound::buttonClick() { sourceOf(*this).playOneShot(knappLjud); }

// Clears both flags too, or a running fade would move the volume again on the next update.
void backgroundSound::raiseAtOnce() {
  sourceOf(*this).setVolume(kUpLevel);
  fadeUp = false;
  fadeDown = false;
}

void backgroundSound::update() {
  if (!fadeUp && !fadeDown) return;
  engine::AudioSource& source = sourceOf(*this);
  const float step = kRate * time().deltaTime;
  if (fadeUp) {
    source.setVolume(source.volume() + step);
    // An overshoot is set back to exactly 0.5. A fade from 0 takes about 1.7 s (0.5 / 0.3), and a
    // source already louder than 0.5 drops to it in the first frame.
    if (source.volume() > kUpLevel) {
      source.setVolume(kUpLevel);
      fadeUp = false;
    }
  }
  if (fadeDown) {
    source.setVolume(source.volume() - step);
    if (source.volume() == 0.0f) fadeDown = false;  // the source stops a fade at exactly 0
  }
  // With both flags set at a volume of 0.2, the two steps cancel out in this frame, then fadeDown
  // is dropped and the volume rises from the next one.
  if (fadeUp)
    fadeDown = false;
  else if (fadeDown)
    fadeUp = false;
}

void backgroundSound::fields(engine::Fields& f) {
  LH_FIELD(f, fadeUp);
  LH_FIELD(f, fadeDown);
  LH_FIELD(f, knappLjud);
  LH_METHOD(f, buttonClick);
}

}  // namespace game
