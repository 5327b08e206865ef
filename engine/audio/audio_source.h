#pragma once
// A sound emitter on an object: one clip of its own (play, stop, pause) plus any number of
// overlapping one-shots. It sounds only while live: a source on an object that is switched
// off stops, and with playOnAwake it starts again from the beginning when switched back on.
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Component {
  COMPONENT_TYPE(AudioSource)
 public:
  SoundName clip;
  bool loop = false;
  bool playOnAwake = true;
  float pitch = 1;
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

  void fields(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // Kept within 0..1: a fade that overshoots stops at exactly 0 or 1.
  float volume() const;
  void setVolume(float volume);

  // The clip from its beginning (also after a stop or a pause). Does nothing while not live.
  void play();
  // Stops the clip and every one-shot; the next play starts over.
  void stop();
  void pause();
  void unPause();
  // About the source's own clip: started, not ended, stopped or paused.
  bool isPlaying() const;
  float time() const;
  // Plays `clip` once over whatever else sounds, at volume × volumeScale.
  void playOneShot(const SoundName& clip, float volumeScale = 1);

  // Once a frame from the system: follow the object, pick up volume and pitch, drop ended voices.
  void syncVoices();

 private:
  AudioSystem* system();
  VoiceParams params(float volumeScale) const;

  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  float volume_ = 1;
  VoiceId voice_ = 0;
  bool paused_ = false;
  std::vector<OneShot> oneShots_;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
