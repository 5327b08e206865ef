/*
 * Owns the mesh and keeps non-owning lists of the agents and obstacles registered with it. A
 * rebuild reads the settings, collects geometry, checks its size, bakes, and then cuts the
 * obstacles in. Obstacles hold the references to their own holes, so a reference is only good for
 * the mesh it was cut from. In a fixed step carving comes before the agents move, so they walk on
 * the current mesh.
 */
#include "engine/nav/navigation_system.h"

#include <algorithm>
#include <chrono>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_queries.h"

namespace engine {

namespace {

// Keeps `list` in creation order (object ids grow with creation), so agents move in the order
// the rest of the engine visits components.
template <class T>
void insertInCreationOrder(std::vector<T*>& list, T* item) {
  // Ignoring a repeat keeps an agent from being stepped twice in one tick.
  if (std::find(list.begin(), list.end(), item) != list.end()) return;
  // With ids 3 and 7 listed, id 5 goes between them, so a component enabled again returns to its
  // old place.
  auto at = std::upper_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->object().id() < b->object().id(); });
  list.insert(at, item);
}

}  // namespace

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() = default;

bool NavigationSystem::rebuild(Scene& scene) {
  auto started = std::chrono::steady_clock::now();
  std::vector<std::string> problems;
  NavSettings settings = NavSettings::fromSceneSettings(scene.settings(), &problems);
  if (!problems.empty()) {
    // Cleared before throwing, so bad settings do not leave the previous mesh in use; only the
    // first problem is reported.
    mesh_.clear();
    throw ContentError(problems.front());
  }

  // With an old reference, syncCarve would take an unmoved obstacle as already carved, and the new
  // mesh would lack its hole.
  for (NavMeshObstacle* o : obstacles_) o->forgetCarve();
  NavGeometry geometry = collectStaticGeometry(scene, settings.layerMask);
  if (!geometry.empty()) {
    float bmin[3], bmax[3];
    geometry.bounds(bmin, bmax);
    if (std::string tooLarge = bakeSizeProblem(settings, bmin, bmax); !tooLarge.empty()) {
      mesh_.clear();
      throw ContentError("at /settings/navigation: " + tooLarge);
    }
  }
  std::string problem;
  bool built = mesh_.build(geometry, settings, &problem);
  // Measured before applyCarving, so the recorded time leaves out cutting the obstacles.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  mesh_.recordBuildTime(ms);
  if (!built) {
    // Menus and title scenes have nothing to walk on and nobody walking: no need to warn there.
    if (agents_.empty() && obstacles_.empty())
      log::info("scene '", scene.name(), "': no navigation mesh (", problem, ")");
    else
      log::warning("scene '", scene.name(), "': empty navigation mesh (", problem, "); agents will stand still");
    return false;
  }
  const NavBuildStats& s = mesh_.stats();
  log::info("navigation mesh for '", scene.name(), "': ", s.polygons, " polygons in ", s.tiles, " tiles from ",
            s.sourceColliders, " colliders, ", ms, " ms");
  applyCarving();
  return true;
}

void NavigationSystem::sceneUnloading(World&) {
  // Forgetting is enough because the whole mesh goes; a later removeObstacle finds no reference
  // and has no hole to remove.
  for (NavMeshObstacle* o : obstacles_) o->forgetCarve();
  mesh_.clear();
}

void NavigationSystem::applyCarving() {
  if (mesh_.empty()) return;
  for (NavMeshObstacle* o : obstacles_) o->syncCarve(mesh_);
  mesh_.flush();
}

void NavigationSystem::fixedStep(World& world, float dt) {
  ProfileScope phase(world.profiler(), FramePhase::Agents);
  applyCarving();
  // An agent's step runs no game code, so the list cannot change under the loop.
  for (NavMeshAgent* a : agents_) a->step(dt);
}

NavSample NavigationSystem::samplePosition(vec3 point, float maxDistance, int areaMask) {
  applyCarving();
  // The engine:: prefix is needed, as the member of the same name hides the free function.
  return engine::samplePosition(mesh_, point, maxDistance, areaMask);
}

NavSample NavigationSystem::randomPointInRadius(vec3 centre, float radius, Random& random, int areaMask) {
  applyCarving();
  return randomPointAround(mesh_, centre, radius, random, areaMask);
}

NavPath NavigationSystem::calculatePath(vec3 from, vec3 to, int areaMask) {
  applyCarving();
  return engine::calculatePath(mesh_, from, to, areaMask);
}

void NavigationSystem::addAgent(NavMeshAgent* agent) { insertInCreationOrder(agents_, agent); }

void NavigationSystem::removeAgent(NavMeshAgent* agent) { std::erase(agents_, agent); }

void NavigationSystem::addObstacle(NavMeshObstacle* obstacle) { insertInCreationOrder(obstacles_, obstacle); }

void NavigationSystem::removeObstacle(NavMeshObstacle* obstacle) {
  // Once off the list the obstacle is no longer synced, so its hole has to be released here or it
  // would stay in the mesh.
  obstacle->releaseCarve(mesh_);
  std::erase(obstacles_, obstacle);
}

}  // namespace engine
