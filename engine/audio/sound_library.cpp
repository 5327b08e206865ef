#include "engine/audio/sound_library.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synth.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {

namespace {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AudioFileError("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::shared_ptr<const AudioClip> SoundLibrary::get(const SoundName& name) {
  if (name.empty()) return nullptr;
  if (auto it = clips_.find(name.name); it != clips_.end()) return it->second;
  auto clip = load(name.name);
  clips_.emplace(name.name, clip);
  return clip;
}

void SoundLibrary::add(const std::string& name, AudioClip clip) {
  clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> SoundLibrary::load(const std::string& name) const {
  if (!Resources::isSafePath(name)) {
    log::warning("sound '", name, "' refused: not a plain path inside the sounds folder; it stays silent");
    return nullptr;
  }
  const auto wav = dir_ / (name + ".wav");
  const auto recipe = dir_ / (name + ".json");
  try {
    if (std::filesystem::is_regular_file(wav)) {
      auto bytes = readBytes(wav);
      return std::make_shared<const AudioClip>(decodeWav(bytes));
    }
    if (std::filesystem::is_regular_file(recipe)) {
      std::ifstream in(recipe);
      auto j = nlohmann::json::parse(in);
      return std::make_shared<const AudioClip>(synthesize(parseSoundRecipe(j)));
    }
  } catch (const std::exception& e) {
    log::warning("sound '", name, "' could not be loaded (", e.what(), "); it stays silent");
    return nullptr;
  }
  log::warning("sound '", name, "' has no file in ", dir_.string(), "; it stays silent");
  return nullptr;
}

}  // namespace engine
