#include "game/player/tilt.h"

#include <cmath>

namespace game {

engine::vec2 tiltRotation(engine::vec3 a, const TiltThresholds& t) {
  engine::vec2 r{0.0f};
  if (!(a.z < 0 && a.x < 0)) return r;
  float tip = std::abs(a.x);
  if (tip >= t.positiveY)
    r.y = (tip - t.positiveY) / (1 - t.positiveY);
  else if (tip <= t.negativeY)
    r.y = -(t.negativeY - tip) / t.negativeY;
  // Sideways: the same dead band and the same rate either way round.
  float side = std::abs(a.y);
  if (side >= t.xMinimum) r.x = -std::copysign((side - t.xMinimum) / (1 - t.xMinimum), a.y);
  return r;
}

}  // namespace game
