/*
 * Ticks the registered clip players through weak references, so being registered does not keep a
 * player alive.
 */
#include "engine/anim/animation_system.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/registry.h"

namespace engine {

// Add each player once; a second entry would tick it twice a frame.
void AnimationSystem::add(ClipPlayerComponent& player) {
  players_.push_back(std::static_pointer_cast<ClipPlayerComponent>(player.shared_from_this()));
}

void AnimationSystem::lateUpdate(World& world) {
  std::erase_if(players_, [](const auto& p) { return p.expired(); });
  const float dt = world.time().deltaTime;
  // Events may wake new players; they join next frame.
  for (std::size_t i = 0, n = players_.size(); i < n; ++i) {
    // The owning copy keeps the player alive through its tick, even if an event drops the last
    // other reference.
    auto player = players_[i].lock();
    if (!player || !player->isActiveAndEnabled()) continue;
    world.guard(player.get(), "animation", [&] { player->tick(dt); });
  }
}

void registerAnimComponents(ComponentRegistry& registry) {
  registry.add<Animation>();
  registry.add<Animator>();
}

}  // namespace engine
