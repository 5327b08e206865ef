// Sound recipes: any JSON either parses or ends in the recipe's runtime_error; what parses
// renders to samples in -1..1, the same twice over.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/sound_synth.h"
#include "fuzz/support/fuzz_check.h"

namespace {

// Recipes inside the parser's limits can still ask for minutes of sound from many layers; the
// render of those is left to the slow-input report instead of costing every run seconds.
constexpr double kRenderBudget = 4e6;  // layer-samples

double renderCost(const engine::SoundRecipe& r) {
  return static_cast<double>(r.duration()) * r.sampleRate * static_cast<double>(r.layers.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return 0;  // not JSON: the JSON library's business, not the recipe's
  engine::SoundRecipe recipe;
  try {
    recipe = engine::parseSoundRecipe(j);
  } catch (const std::runtime_error& e) {
    fuzzing::noteRefused(e);
    return 0;  // a refused recipe: the sound library warns once and plays silence
  }
  if (renderCost(recipe) > kRenderBudget) return 0;
  engine::AudioClip clip = engine::synthesize(recipe);
  LH_FUZZ_CHECK(clip.sampleRate == recipe.sampleRate, "the clip's rate is not the recipe's");
  for (float s : clip.samples)
    LH_FUZZ_CHECK(s >= -1.0f && s <= 1.0f, "a rendered sample is outside -1..1 or not a number");
  LH_FUZZ_CHECK(engine::synthesize(recipe).samples == clip.samples, "the same recipe rendered differently");
  return 0;
}
