#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Seeded generator owned by the world (PCG32). Its own arithmetic, not <random>'s distributions,
// so a seed gives the same run on every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  // The seed of the last reseed: for generators of their own that must follow the run's seed
  // without drawing from this stream (which would change everything drawn after).
  std::uint64_t seed() const { return seed_; }

  std::uint32_t next();
  // Uniform integer in [lo, hi], both ends included.
  int range(int lo, int hi);
  // Uniform float in [0, 1].
  float value();
  float range(float lo, float hi);
  vec3 insideUnitSphere();

  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(range(0, int(items.size()) - 1))];
  }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
  std::uint64_t seed_ = 0;
};

}  // namespace engine
