#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_recipe.h"

namespace engine {

// Renders a recipe. Deterministic: the noise comes from the recipe's seed, nothing else varies.
AudioClip synthesize(const SoundRecipe& recipe);

}  // namespace engine
