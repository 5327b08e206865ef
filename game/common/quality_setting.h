#pragma once
// The stored graphics choice applied to the renderer when the game starts, before the first
// scene: a fresh install (nothing stored) keeps the renderer's default level, the one that holds
// 60 frames a second on two cores in the house benchmark.
namespace engine {
class World;
}

namespace game {

// Sets the world's quality level from its settings store; a world without a store or a render
// system, or a stored value with no level, changes nothing.
void applyStoredQualityLevel(engine::World& world);

}  // namespace game
