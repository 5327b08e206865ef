/*
 * Adds the agent and obstacle component types to the registry passed in by the caller.
 */
#include "engine/nav/register_nav.h"

#include "engine/core/registry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"

namespace engine {

void registerNavComponents(ComponentRegistry& registry) {
  registry.add<NavMeshAgent>();
  registry.add<NavMeshObstacle>();
}

}  // namespace engine
