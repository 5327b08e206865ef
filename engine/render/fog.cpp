/*
 * Computes how much of a surface linear fog leaves visible.
 */
#include "engine/render/fog.h"

#include <algorithm>

namespace engine {

float FogSettings::visibility(float distance) const {
  if (!enabled) return 1.0f;
  float span = endDistance - startDistance;
  // Avoids dividing by a tiny or negative span; fog becomes a hard edge.
  if (span <= 1e-4f) return distance < endDistance ? 1.0f : 0.0f;
  return std::clamp((endDistance - distance) / span, 0.0f, 1.0f);
}

}  // namespace engine
