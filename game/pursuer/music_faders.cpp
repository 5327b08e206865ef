#include "game/pursuer/music_faders.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace game {

engine::AudioSource& MusicFader::source() const {
  auto* s = getComponent<engine::AudioSource>();
  if (!s) throw engine::MissingReference(std::string(typeName()) + " needs an AudioSource on " + name());
  return *s;
}

bool MusicFader::fadeOut(float rate) {
  engine::AudioSource& s = source();
  s.setVolume(s.volume() - rate * time().deltaTime);
  if (s.volume() > 0.0f) return false;  // the source keeps the volume at exactly 0 at the bottom
  startFade = false;
  s.stop();
  return true;
}

void MusicFader::fadeIn() {
  engine::AudioSource& s = source();
  if (!musicOn) {
    s.setVolume(s.volume() + kInRate * time().deltaTime);
    if (s.volume() >= kLevel) {
      musicOn = true;
      s.setVolume(kLevel);
    }
  }
  // Playback starts at the still low volume; the fade-in goes on over the next frames.
  if (!startMusic) {
    startMusic = true;
    s.play();
  }
}

void MusicFader::fadeOutIdle() {
  musicOn = startMusic = false;
  fadeOut(kIdleRate);
}

void MusicFader::faderFields(engine::Fields& f) {
  LH_FIELD(f, playerCaught);
  LH_FIELD(f, startFade);
  LH_FIELD(f, musicOn);
  LH_FIELD(f, startMusic);
}

void fadeUpDownMorgaHunt::update() {
  if (playerCaught && morgaSmackPlayer) {
    // Ended like the slow fade-outs, so that a hunt on a later day brings the music back.
    if (fadeOut(kStruckRate)) playerCaught = morgaSmackPlayer = false;
  } else if (playerCaught) {
    if (fadeOut(kCaughtRate)) playerCaught = false;
  } else if (morgaDead) {
    if (fadeOut(kCaughtRate)) playerCaught = morgaDead = false;
  } else if (startFade) {
    fadeIn();
  } else {
    fadeOutIdle();
  }
}

void fadeUpDownMorgaHunt::fields(engine::Fields& f) {
  faderFields(f);
  LH_FIELD(f, morgaSmackPlayer);
  LH_FIELD(f, morgaDead);
}

void fadeUpDownTeddyMusic::update() {
  if (playerCaught) {
    musicOn = startMusic = false;
    if (fadeOut(kCaughtRate)) playerCaught = false;
  } else if (startFade) {
    fadeIn();
  } else {
    fadeOutIdle();
  }
}

void fadeUpDownTeddyMusic::fields(engine::Fields& f) { faderFields(f); }

}  // namespace game
