#pragma once
// Device tilt as a rotation input, for a player with no rotation pad: tipping the device
// towards or away from the player pitches, tipping it sideways turns.
#include "engine/core/math.h"

namespace game {

struct TiltThresholds {
  float positiveY = 0.6f;
  float negativeY = 0.4f;
  float xMinimum = 0.1f;
};

// The rotation input (x: yaw, y: pitch, each about -1..1) from the acceleration in g. A device
// lying level, or a desktop (which reads (0, 0, -1)), gives none.
engine::vec2 tiltRotation(engine::vec3 acceleration, const TiltThresholds& t);

}  // namespace game
