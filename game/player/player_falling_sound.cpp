/*
 * playerFalling() and playerFallingNot() only switch the state, and update() moves the
 * AudioSource's volume towards it frame by frame.
 */
#include "game/player/player_falling_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace game {

void playerFallingSound::fields(engine::Fields& f) {
  LH_FIELD(f, fallWindSound);
  LH_FIELD(f, soundPlaying);
  LH_FIELD(f, fadingSound);
  LH_METHOD(f, playerFalling);
  LH_METHOD(f, playerFallingNot);
}

engine::AudioSource& playerFallingSound::source() const {
  auto* s = getComponent<engine::AudioSource>();
  if (!s) throw engine::MissingReference("playerFallingSound needs an AudioSource on " + name());
  return *s;
}

void playerFallingSound::playerFalling() {
  // Repeated calls during one fall return here, so the clip is not restarted. The volume is not
  // reset either: a new fall fades in from whatever level the last fade-out had reached.
  if (soundPlaying) return;
  engine::AudioSource& wind = source();
  wind.clip = fallWindSound;
  wind.play();
  soundPlaying = true;
  fadingSound = true;
}

void playerFallingSound::playerFallingNot() { soundPlaying = false; }

void playerFallingSound::update() {
  float dt = time().deltaTime;
  engine::AudioSource& wind = source();
  if (!soundPlaying) {
    wind.setVolume(wind.volume() - kFadeOutRate * dt);
  } else if (fadingSound) {
    // From silence, full volume takes about 1 / 2.2 = 0.45 s; after that the volume is left alone
    // until landing.
    wind.setVolume(wind.volume() + kFadeInRate * dt);
    if (wind.volume() >= 1.0f) fadingSound = false;
  }
}

}  // namespace game
