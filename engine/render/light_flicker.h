#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class Light;

// Makes the Light on its object flicker: its intensity dips below the value it had at start by
// up to `depth` (0..1 of it), wandering `rate` times a second, with now and then a short drop
// of `dropChance` per wander step. The pattern is a function of the game time, the run's seed
// and the object's name only: the same in every run of a seed, whatever the frame rate, and it
// draws nothing from the world's random stream.
class LightFlicker final : public Component {
  COMPONENT_TYPE(LightFlicker)
 public:
  float depth = 0.3f;
  float rate = 6.0f;
  float dropChance = 0.05f;

  void fields(Fields& f) override {
    f("depth", depth);
    f("rate", rate);
    f("dropChance", dropChance);
  }
  void start() override;
  void update() override;

  // The share of the full intensity at game time t (1 - depth .. 1).
  float level(double t) const;

 private:
  float sampleAt(std::int64_t step) const;
  Light* light_ = nullptr;
  float fullIntensity_ = 0.0f;
  std::uint64_t seed_ = 0;
};

}  // namespace engine
