#pragma once
// The headless backend: silent, but it keeps each voice's state and plays it on the world's real
// frame clock, so tests can say "this clip started at t, is playing, has stopped". It also keeps
// a log of every start.
#include <cstddef>
#include <deque>
#include <map>

#include "engine/audio/audio_backend.h"

namespace engine {

struct NullVoice {
  VoiceLabel label;
  VoiceParams params;
  float length = 0;
  float time = 0;
  bool paused = false;
};

struct StartedClip {
  VoiceId voice = 0;
  VoiceLabel label;
  VoiceParams params;
};

class NullAudioBackend final : public AudioBackend {
 public:
  static constexpr std::size_t kLogLimit = 4096;  // oldest entries go first on long runs

  const char* name() const override { return "none"; }
  VoiceId start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                const VoiceLabel& label) override;
  void update(VoiceId voice, const VoiceParams& params) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void setPaused(VoiceId voice, bool paused) override;
  bool isPlaying(VoiceId voice) const override;
  float playbackTime(VoiceId voice) const override;
  void setListener(vec3 position, quat rotation) override;
  void setListenerVolume(float volume) override { listenerVolume_ = volume; }
  void setGlobalPause(bool paused) override { globalPause_ = paused; }
  void advance(float realSeconds) override;

  // Voices that have not ended, by id (ids grow with each start).
  const std::map<VoiceId, NullVoice>& voices() const { return voices_; }
  const NullVoice* voice(VoiceId id) const;
  const std::deque<StartedClip>& started() const { return started_; }
  std::size_t startCount() const { return startCount_; }
  float listenerVolume() const { return listenerVolume_; }
  bool globalPause() const { return globalPause_; }
  vec3 listenerPosition() const { return listenerPosition_; }

 private:
  std::map<VoiceId, NullVoice> voices_;
  std::deque<StartedClip> started_;
  std::size_t startCount_ = 0;
  VoiceId nextId_ = 1;
  float listenerVolume_ = 1;
  bool globalPause_ = false;
  vec3 listenerPosition_{0.0f};
  quat listenerRotation_{1, 0, 0, 0};
};

}  // namespace engine
