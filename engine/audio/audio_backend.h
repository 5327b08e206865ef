#pragma once
// Where voices sound. The system decides what plays; a backend only renders voices (or, with
// no device, keeps their state so a headless run can be asserted on).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 = no voice

struct VoiceParams {
  float gain = 1;  // 0..1, before the listener volume
  float pitch = 1;
  bool loop = false;
  float spatialBlend = 0;  // 0 = flat (2D), 1 = positioned (3D)
  vec3 position{0.0f};
  float minDistance = 1;
  float maxDistance = 500;
};

enum class VoiceKind { Source, OneShot, AtPoint };

// Who asked for a voice, for logs.
struct VoiceLabel {
  std::string clip;
  std::string owner;  // object path; empty for a free sound
  VoiceKind kind = VoiceKind::Source;
  double time = 0;  // the world's game time at the start
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // Starts the clip from its beginning; 0 when no voice could be had.
  virtual VoiceId start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params,
                        const VoiceLabel& label) = 0;
  virtual void update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setPaused(VoiceId voice, bool paused) = 0;
  // Started and neither finished nor stopped nor paused. The global pause does not change it.
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual float playbackTime(VoiceId voice) const = 0;

  virtual void setListener(vec3 position, quat rotation) = 0;
  virtual void setListenerVolume(float volume) = 0;
  // Holds every voice, and any started while it lasts, where it is.
  virtual void setGlobalPause(bool paused) = 0;
  // Once a frame, with the frame's real time.
  virtual void advance(float realSeconds) = 0;
};

}  // namespace engine
