#pragma once
// The world's sound: the clip library, one backend, the listener, and free sounds played at a
// point. With no sound device (or a headless run) the null backend stands in, silent.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_library.h"
#include "engine/core/world.h"

namespace engine {

class AudioListener;
class AudioSource;
class ComponentRegistry;
class NullAudioBackend;

struct AudioOptions {
  std::filesystem::path contentDir;  // sounds are read from its "sounds" folder
  bool headless = true;              // true: the null backend, no device is opened
};

class AudioSystem final : public System {
 public:
  AudioSystem(World& world, AudioOptions options);
  // With a backend of the caller's choosing (tests).
  AudioSystem(World& world, std::filesystem::path contentDir, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // The installed system; throws MissingReference when there is none.
  static AudioSystem& of(World& world);

  SoundLibrary& library() { return library_; }
  AudioBackend& backend() { return *backend_; }
  // The headless backend, or nullptr when a device backend is in use.
  NullAudioBackend* nullBackend();

  // A one-off sound at a world position, attached to nothing; it plays to its end.
  void playClipAtPoint(const SoundName& clip, vec3 position, float volume = 1);

  // Global pause of all sound output (new sounds start held too) and the master volume.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  // For AudioSource: a voice of the named clip, 0 when the clip is silent or missing.
  VoiceId startVoice(const SoundName& clip, const VoiceParams& params, VoiceKind kind, const Object* owner);
  void addSource(AudioSource& source);
  void addListener(AudioListener& listener);

  void lateUpdate(World& world) override;
  // Loads every sound the new scene names, so the first play does not stall on synthesis.
  void sceneLoaded(World& world) override;

 private:
  World& world_;
  SoundLibrary library_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::weak_ptr<AudioSource>> sources_;
  std::vector<std::weak_ptr<AudioListener>> listeners_;
  bool paused_ = false;
  float listenerVolume_ = 1;
};

void registerAudioComponents(ComponentRegistry& registry);

}  // namespace engine
