/*
 * Simulates playback without a device: voices live in a map, and advance moves their clocks and
 * erases those that reach their end. An id missing from the map therefore means finished, stopped
 * or never started, and the queries answer for it with false, 0 or null.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceId NullAudioBackend::start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                                const VoiceLabel& label) {
  VoiceId id = nextId_++;
  voices_[id] = NullVoice{label, params, clip ? clip->length() : 0.0f, 0, false};
  started_.push_back({id, label, params});
  // Only the log is trimmed; startCount_ still counts each start.
  if (started_.size() > kLogLimit) started_.pop_front();
  ++startCount_;
  return id;
}

void NullAudioBackend::update(VoiceId voice, const VoiceParams& params) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void NullAudioBackend::setPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

bool NullAudioBackend::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

float NullAudioBackend::playbackTime(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.time;
}

const NullVoice* NullAudioBackend::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::setListener(vec3 position, quat rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

void NullAudioBackend::advance(float realSeconds) {
  if (globalPause_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    NullVoice& v = it->second;
    if (!v.paused) v.time += realSeconds * std::max(0.0f, v.params.pitch);
    // A looping voice of zero length ends as well, which also keeps the fmod below from dividing
    // by zero.
    bool ended = v.time >= v.length && !(v.params.loop && v.length > 0);
    if (ended) {
      it = voices_.erase(it);
      continue;
    }
    // The overshoot is kept, so the loop stays in time: a 2 s clip at 5.5 s goes on from 1.5 s.
    if (v.params.loop && v.time >= v.length) v.time = std::fmod(v.time, v.length);
    ++it;
  }
}

}  // namespace engine
