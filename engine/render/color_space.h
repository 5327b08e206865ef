#pragma once
// Scene colours are written as they look on screen (sRGB); light adds up in linear values, so
// the renderer turns colours linear before shading and the post pass turns the sum back.
#include <cmath>

#include "engine/core/math.h"

namespace engine {

inline float linearFromSrgb(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
inline vec3 linearRgb(const Color& c) { return {linearFromSrgb(c.r), linearFromSrgb(c.g), linearFromSrgb(c.b)}; }

}  // namespace engine
