/*
 * Resolves sound names to decoded clips and caches them by name. A lookup tries the cache, then a
 * WAV file, then a JSON recipe that is synthesised into samples. Failures to find or decode a
 * sound become a warning and a null clip, so callers have to expect null.
 */
#include "engine/audio/sound_library.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synth.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/log.h"
#include "engine/io/json_file.h"
#include "engine/io/resources.h"

namespace engine {

namespace {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AudioFileError("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

AudioClip loadSoundRecipe(const std::filesystem::path& file) {
  nlohmann::json j = readJsonFile(file);  // bounded nesting, numbers that fit, errors with line and column
  // Rethrows with the file's path in front, since parsing and synthesis see only the JSON and not
  // where it came from.
  try {
    return synthesize(parseSoundRecipe(j));
  } catch (const std::runtime_error& e) {
    throw AudioFileError(file.string() + ": " + e.what());
  }
}

std::shared_ptr<const AudioClip> SoundLibrary::get(const SoundName& name) {
  if (name.empty()) return nullptr;
  if (auto it = clips_.find(name.name); it != clips_.end()) return it->second;
  auto clip = load(name.name);
  // A null result is stored too, so a missing or broken sound is searched for and logged once, not
  // at each play.
  clips_.emplace(name.name, clip);
  return clip;
}

// Replaces any clip or remembered failure under that name; voices already holding the old clip
// keep it alive.
void SoundLibrary::add(const std::string& name, AudioClip clip) {
  clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> SoundLibrary::load(const std::string& name) const {
  std::optional<std::filesystem::path> wav, recipe;
  try {
    wav = contentFile(dir_, name, ".wav", "sound");
    // The recipe is looked up only when there is no WAV, so a WAV wins when both exist.
    if (!wav) recipe = contentFile(dir_, name, ".json", "sound");
  } catch (const ResourceError& e) {
    log::warning(e.what(), "; it stays silent");
    return nullptr;
  }
  try {
    if (wav) return std::make_shared<const AudioClip>(decodeWav(readBytes(*wav)));
    if (recipe) return std::make_shared<const AudioClip>(loadSoundRecipe(*recipe));
  } catch (const std::exception& e) {
    log::warning("sound '", name, "' could not be loaded (", e.what(), "); it stays silent");
    return nullptr;
  }
  log::warning("sound '", name, "' not found (looked for a .wav or a .json recipe in ", dir_.string(),
               "); it stays silent");
  return nullptr;
}

}  // namespace engine
