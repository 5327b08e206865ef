#include "engine/render/light_flicker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light.h"

namespace engine {

void LightFlicker::start() {
  light_ = getComponent<Light>();
  if (light_) fullIntensity_ = light_->intensity;
  // One generator per lamp: the run's seed and the lamp's name, so two lamps never flicker alike.
  seed_ = random().seed() * 0x9e3779b97f4a7c15ull ^ std::hash<std::string>{}(name());
}

float LightFlicker::sampleAt(std::int64_t step) const {
  Random r(seed_ ^ (std::uint64_t(step) * 0xbf58476d1ce4e5b9ull));
  float wander = r.value();
  bool drop = r.value() < dropChance;
  return drop ? 1.0f : wander * 0.6f;  // a drop goes the whole depth, a wander at most 60 %
}

float LightFlicker::level(double t) const {
  double steps = std::max(t, 0.0) * double(std::max(rate, 1e-3f));
  auto step = static_cast<std::int64_t>(std::floor(steps));
  float f = float(steps - double(step));
  f = f * f * (3 - 2 * f);  // eased between steps: no jumps at a steady rate
  float dip = sampleAt(step) + (sampleAt(step + 1) - sampleAt(step)) * f;
  return 1.0f - std::clamp(depth, 0.0f, 1.0f) * dip;
}

void LightFlicker::update() {
  if (light_) light_->intensity = fullIntensity_ * level(time().time);
}

}  // namespace engine
