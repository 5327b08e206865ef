#pragma once
// Navigation for the world: bakes the scene's static colliders into a tiled mesh when a scene
// loads, keeps carving obstacles cut into it, moves the agents every physics step, and answers
// the game's queries. Every query first applies pending carve changes, so an obstacle switched
// on or off is seen by the very next query.
#include <vector>

#include "engine/core/world.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/tiled_nav_mesh.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class Random;

class NavigationSystem final : public System {
 public:
  NavigationSystem();
  ~NavigationSystem() override;

  void sceneLoaded(World& world) override { rebuild(world.scene()); }
  void sceneUnloading(World&) override;
  void fixedStep(World& world, float dt) override;

  // Bakes from the scene's static colliders with its "navigation" settings. Without anything
  // walkable it warns and leaves an empty mesh, on which agents stand still. False then.
  // A setting out of its range, or a level too large to bake at these settings, is bad content:
  // ContentError, with the mesh left empty.
  bool rebuild(Scene& scene);
  bool hasMesh() const { return !mesh_.empty(); }
  const NavBuildStats& buildStats() const { return mesh_.stats(); }
  const NavSettings& settings() const { return mesh_.settings(); }

  // The mesh point nearest `point` within maxDistance; not found: {false, point}.
  NavSample samplePosition(vec3 point, float maxDistance, int areaMask = kAllAreas);
  // A random point reachable from near `centre`, within about `radius` of it (rats wandering).
  NavSample randomPointInRadius(vec3 centre, float radius, Random& random, int areaMask = kAllAreas);
  NavPath calculatePath(vec3 from, vec3 to, int areaMask = kAllAreas);

  // For the components.
  TiledNavMesh& mesh() { return mesh_; }
  void applyCarving();
  void addAgent(NavMeshAgent* agent);
  void removeAgent(NavMeshAgent* agent);
  void addObstacle(NavMeshObstacle* obstacle);
  void removeObstacle(NavMeshObstacle* obstacle);
  const std::vector<NavMeshObstacle*>& obstacles() const { return obstacles_; }

 private:
  TiledNavMesh mesh_;
  std::vector<NavMeshAgent*> agents_;        // in creation order
  std::vector<NavMeshObstacle*> obstacles_;  // in creation order
};

}  // namespace engine
