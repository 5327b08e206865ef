/*
 * Fades one audio source between two resting levels as flags ask. The trigger zones only raise a
 * flag; update() does the fading frame by frame and clears the flag once its level is passed, so a
 * request outlives the contact that made it.
 */
#include "game/pursuer/night_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

namespace {
engine::AudioSource& sourceOf(const engine::Component& c) {
  auto* s = c.getComponent<engine::AudioSource>();
  if (!s) throw engine::MissingReference("FadeNightSound needs an AudioSource on " + c.name());
  return *s;
}
}  // namespace

void FadeNightSound::update() {
  engine::AudioSource& s = sourceOf(*this);
  const float dt = time().deltaTime;
  if (soundHigh && s.volume() < kHigh) {
    s.setVolume(s.volume() + kRate * dt);
    if (s.volume() > kHigh) {
      soundHigh = false;
      s.setVolume(kHigh);
    }
  }
  // Above the zones' level (a louder start volume) a request to lower it waits.
  if (soundLow && s.volume() <= kHigh) {
    s.setVolume(s.volume() - kRate * dt);
    if (s.volume() < kLow) {
      soundLow = false;
      s.setVolume(kLow);
    }
  }
  // Runs after both steps: with both flags set, a volume of 0.3 goes up and back down by the same
  // amount this frame, and the fade down runs alone from the next.
  if (soundLow)
    soundHigh = false;
  else if (soundHigh)
    soundLow = false;
  // From silence this takes 0.4 / 0.05 = 8 s, and it adds to whatever a zone's fade did above.
  if (gameStart) {
    s.setVolume(s.volume() + kStartRate * dt);
    if (s.volume() >= kHigh) {
      gameStart = false;
      s.setVolume(kHigh);
    }
  }
}

void FadeNightSound::stopAudio() { sourceOf(*this).stop(); }

void FadeNightSound::fields(engine::Fields& f) {
  LH_FIELD(f, soundLow);
  LH_FIELD(f, soundHigh);
  LH_FIELD(f, gameStart);
  LH_METHOD(f, fadeUp);
  LH_METHOD(f, fadeDown);
  LH_METHOD(f, stopAudio);
}

void NightSoundTrigger::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag("Player")) ask(componentOn<FadeNightSound>(nightSoundHolder));
}

void NightSoundTrigger::fields(engine::Fields& f) { LH_FIELD(f, nightSoundHolder); }

}  // namespace game
