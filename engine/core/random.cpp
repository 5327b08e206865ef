/*
 * Produces a repeatable stream of numbers from a seed by stepping a 64-bit state and scrambling it
 * into 32-bit results. The other draws all go through next, so adding, removing or reordering a
 * call changes what later calls return.
 */
#include "engine/core/random.h"

#include <utility>

namespace engine {

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  // The increment has to be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  next();
}

std::uint32_t Random::next() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined for 32 bits, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
  std::uint64_t r;
  // For a span of 6, limit is 4294967292, so the top four results are drawn again.
  do r = next();
  while (r >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::value() { return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

vec3 Random::insideUnitSphere() {
  for (;;) {
    vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::length2(p) <= 1.0f) return p;
  }
}

}  // namespace engine
