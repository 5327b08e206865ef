/*
 * Finds a clip's loudest absolute sample; an empty clip gives 0.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

}  // namespace engine
