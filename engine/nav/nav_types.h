#pragma once
// Plain results of navigation queries, shared by the system, the agent and the game.
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class NavPathStatus {
  Complete,  // the path ends at the requested point
  Partial,   // the goal is cut off; the path ends at the reachable point nearest to it
  Invalid,   // no path: start or goal off the mesh, or no mesh at all
};

const char* toString(NavPathStatus status);

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<vec3> corners;  // start first, end last; empty when invalid
  float length() const;
};

// A point on the mesh. When nothing qualifies, `found` is false and `position` is the point
// that was asked about, so a caller that uses it unchecked gets a harmless value.
struct NavSample {
  bool found = false;
  vec3 position{0.0f};
};

// Area masks as the game writes them: bit i = area i; -1 = every area.
inline constexpr int kAllAreas = -1;

}  // namespace engine
