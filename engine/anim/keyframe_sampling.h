#pragma once
// Values of keyed channels at a clip time: linear between neighbouring keys, held before the
// first and after the last key.
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

vec3 sampleKeys(const std::vector<Vec3Key>& keys, float time);
float sampleKeys(const std::vector<FloatKey>& keys, float time);
// Spherical interpolation along the shorter arc.
quat sampleKeys(const std::vector<QuatKey>& keys, float time);

}  // namespace engine
