/*
 * PlayMusic looks up the AudioSource on its own object at every call and keeps no copy of the
 * volume, so each fade step starts from the source's current volume. StopAllSound works on the
 * world's audio system instead and needs no source.
 */
#include "game/pursuer/sound_switches.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace game {

namespace {
engine::AudioSource& sourceOf(const engine::Component& c) {
  auto* s = c.getComponent<engine::AudioSource>();
  if (!s) throw engine::MissingReference("PlayMusic needs an AudioSource on " + c.name());
  return *s;
}
}  // namespace

void PlayMusic::start() { sourceOf(*this).play(); }

void PlayMusic::fadeUp() {
  auto& s = sourceOf(*this);
  // One call is one small step: a 0.02 s frame adds 0.2 * 0.02 = 0.004, so a fade needs a call
  // every frame.
  s.setVolume(s.volume() + kRate * time().deltaTime);
}

void PlayMusic::fadeDown() {
  auto& s = sourceOf(*this);
  s.setVolume(s.volume() - kRate * time().deltaTime);
}

void PlayMusic::stopAudio() { sourceOf(*this).stop(); }

void PlayMusic::fields(engine::Fields& f) {
  LH_METHOD(f, fadeUp);
  LH_METHOD(f, fadeDown);
  LH_METHOD(f, stopAudio);
}

void StopAllSound::stopSounds() { engine::AudioSystem::of(world()).setPaused(true); }

void StopAllSound::startSounds() { engine::AudioSystem::of(world()).setPaused(false); }

void StopAllSound::fields(engine::Fields& f) {
  LH_METHOD(f, stopSounds);
  LH_METHOD(f, startSounds);
}

}  // namespace game
