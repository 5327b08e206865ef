#pragma once

namespace engine {

class ComponentRegistry;

// NavMeshAgent and NavMeshObstacle, by the names scene files use.
void registerNavComponents(ComponentRegistry& registry);

}  // namespace engine
