#pragma once
#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class ClipPlayerComponent;
class ComponentRegistry;

// Advances every live clip player once a frame, after the updates and sequences, by the frame's
// game time (so a time scale of 0 freezes clips). Players are visited in the order they first
// woke up; ones that are switched off or disabled are skipped.
class AnimationSystem final : public System {
 public:
  void lateUpdate(World& world) override;
  void add(ClipPlayerComponent& player);

 private:
  std::vector<std::weak_ptr<ClipPlayerComponent>> players_;
};

void registerAnimComponents(ComponentRegistry& registry);

}  // namespace engine
