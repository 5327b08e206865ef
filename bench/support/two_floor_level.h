#pragma once
// A two-floor test level of 40 x 30 m built from about 200 box colliders: floors, outer and
// inner walls with door gaps, a staircase, furniture blocks. Physics and navigation benchmarks
// share it so their figures describe the same place.
#include "engine/core/math.h"

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace bench {

struct TwoFloorLevel {
  static constexpr float kWidth = 40.0f;           // x
  static constexpr float kDepth = 30.0f;           // z
  static constexpr float kStorey = 3.0f;           // floor-to-floor height
  engine::vec3 groundStart{-17.0f, 0.0f, -12.0f};  // a free spot on the ground floor
  engine::vec3 groundFar{17.0f, 0.0f, 12.0f};      // the opposite corner of the ground floor
  engine::vec3 upperFar{17.0f, kStorey, 12.0f};    // far corner of the upper floor
  int colliderCount = 0;
};

// Builds the level as static box colliders at the scene root (under one "Level" object).
TwoFloorLevel buildTwoFloorLevel(engine::Scene& scene);

}  // namespace bench
