/*
 * Turns a source's settings into voices and keeps them in step with its object. Starting a sound
 * goes through the audio system, which hands back a voice id; stops, pauses and queries then go to
 * the backend under that id. The per-frame sync re-sends the parameters and forgets ended voices,
 * which relies on awake having registered the source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"

namespace engine {

void AudioSource::fields(Fields& f) {
  f("clip", clip);
  f("volume", volume_);
  f("pitch", pitch);
  f("loop", loop);
  f("playOnAwake", playOnAwake);
  f("spatialBlend", spatialBlend);
  f("minDistance", minDistance);
  f("maxDistance", maxDistance);
  f.method("play", [this] { play(); });
  f.method("stop", [this] { stop(); });
  f.method("pause", [this] { pause(); });
  f.method("unPause", [this] { unPause(); });
}

// Only a successful lookup is cached, so a source that found no system asks again on its next
// call.
AudioSystem* AudioSource::system() {
  if (!system_) system_ = world().system<AudioSystem>();
  return system_;
}

void AudioSource::awake() {
  if (auto* s = system()) s->addSource(*this);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

// A scene may write any number into the field; what the source uses is always in range.
float AudioSource::volume() const { return std::clamp(volume_, 0.0f, 1.0f); }
void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

VoiceParams AudioSource::params(float volumeScale) const {
  VoiceParams p;
  p.gain = volume() * std::max(0.0f, volumeScale);
  p.pitch = std::max(0.0f, pitch);
  p.loop = loop;
  p.spatialBlend = std::clamp(spatialBlend, 0.0f, 1.0f);
  p.position = transform().position();
  p.minDistance = minDistance;
  p.maxDistance = maxDistance;
  return p;
}

void AudioSource::play() {
  AudioSystem* s = system();
  if (!s || !isActiveAndEnabled()) return;
  // The old voice goes first: its id is overwritten below, after which nothing here could stop it.
  if (voice_) s->backend().stop(voice_);
  voice_ = s->startVoice(clip, params(1), VoiceKind::Source, &object());
  paused_ = false;
}

void AudioSource::stop() {
  AudioSystem* s = system();
  if (!s) return;
  if (voice_) s->backend().stop(voice_);
  for (auto& o : oneShots_) s->backend().stop(o.voice);
  voice_ = 0;
  paused_ = false;
  oneShots_.clear();
}

// Touches only the source's own clip; one-shots keep sounding.
void AudioSource::pause() {
  AudioSystem* s = system();
  if (!s || !voice_) return;
  s->backend().setPaused(voice_, true);
  paused_ = true;
}

void AudioSource::unPause() {
  AudioSystem* s = system();
  if (!s || !voice_ || !paused_ || !isActiveAndEnabled()) return;
  s->backend().setPaused(voice_, false);
  paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ && system_ && system_->backend().isPlaying(voice_); }

float AudioSource::time() const { return voice_ && system_ ? system_->backend().playbackTime(voice_) : 0.0f; }

void AudioSource::playOneShot(const SoundName& oneShot, float volumeScale) {
  AudioSystem* s = system();
  if (!s || !isActiveAndEnabled()) return;
  if (VoiceId v = s->startVoice(oneShot, params(volumeScale), VoiceKind::OneShot, &object()))
    oneShots_.push_back({v, volumeScale});
}

void AudioSource::syncVoices() {
  AudioSystem* s = system();
  if (!s) return;
  AudioBackend& backend = s->backend();
  if (voice_) {
    // A paused voice also reports that it is not playing. Without the paused_ test a pause would
    // drop the id here and unPause would have nothing to resume.
    if (!paused_ && !backend.isPlaying(voice_))
      voice_ = 0;  // ran to its end
    else
      backend.update(voice_, params(1));
  }
  // One-shots are never paused one by one, so not playing means ended; a global pause does not
  // count.
  std::erase_if(oneShots_, [&](const OneShot& o) { return !backend.isPlaying(o.voice); });
  for (auto& o : oneShots_) {
    VoiceParams p = params(o.volumeScale);
    p.loop = false;  // a one-shot never loops, whatever the source does
    backend.update(o.voice, p);
  }
}

}  // namespace engine
