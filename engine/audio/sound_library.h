#pragma once
// Clips by SoundName, loaded once: content/sounds/NAME.wav, else the recipe NAME.json. A name
// with neither (or a broken file) is warned about once and plays as silence.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"

namespace engine {

// Parses and renders the recipe in `file`; throws (SceneFileError for its JSON, AudioFileError
// naming the file for the recipe) when it cannot.
AudioClip loadSoundRecipe(const std::filesystem::path& file);

class SoundLibrary {
 public:
  explicit SoundLibrary(std::filesystem::path soundsDir) : dir_(std::move(soundsDir)) {}

  // nullptr for an empty name, an unknown one or one that failed to load.
  std::shared_ptr<const AudioClip> get(const SoundName& name);
  // Puts a clip under a name (generated sounds, tests); replaces what was there.
  void add(const std::string& name, AudioClip clip);
  std::size_t loadedCount() const { return clips_.size(); }
  const std::filesystem::path& folder() const { return dir_; }

 private:
  std::shared_ptr<const AudioClip> load(const std::string& name) const;

  std::filesystem::path dir_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;  // failures kept as nullptr
};

}  // namespace engine
