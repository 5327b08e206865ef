#pragma once
// A walker on the navigation mesh (the pursuer, the rats). Every physics step it follows its
// path along the surface at `speed` and turns towards where it goes.
//
// Rules the game relies on:
// - velocity is exactly zero when stopped, at speed 0, without a path, or once the remaining
//   path is within stoppingDistance; there is no braking, so arrival is a clean step.
// - setDestination is meant to be called every step; a destination that hardly moved only
//   nudges the current path's end, and an unchanged one costs nothing.
// - switching the object off and on again (or any code moving the transform) puts the agent
//   where the transform now is, snapped to the mesh; a rotation written by code since the last
//   agent update stands for that update, and turning resumes from it afterwards.
// - off the mesh (nothing within the query extents) it warns once and stands still until it is
//   warped, re-activated, moved, or the mesh changes.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/nav/nav_types.h"

class dtPathCorridor;

namespace engine {

class NavigationSystem;
class NavMeshObstacle;
class TiledNavMesh;

class NavMeshAgent final : public Component {
  COMPONENT_TYPE(NavMeshAgent)
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;           // metres per second
  float acceleration = 8.0f;    // from standstill, m/s²; 0 or less reaches speed at once
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  float radius = 0.5f;  // how close it comes to obstacles that do not carve
  float height = 2.0f;
  float baseOffset = 0.0f;  // the object's origin above the surface
  bool isStopped = false;
  int areaMask = kAllAreas;

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;

  // False when the agent is not on a mesh or no path leads towards the point.
  bool setDestination(vec3 target);
  vec3 destination() const { return destination_; }
  vec3 velocity() const { return velocity_; }
  // Puts the agent at the mesh point nearest `position` and drops its path.
  bool warp(vec3 position);
  void resetPath();
  float remainingDistance();
  NavPathStatus pathStatus();
  bool hasPath();
  bool isOnNavMesh();

  // One physics step; called by the navigation system, agents in creation order.
  void step(float dt);

 private:
  bool refresh();
  bool placeAt(vec3 feet);
  void plan();
  bool nudgeTarget(vec3 target);
  void moveAlongPath(float dt);
  const NavMeshObstacle* blockedAt(vec3 feet) const;  // the obstacle the step would enter
  void turnTowards(vec3 direction, float dt);
  void writePosition(vec3 surface);
  void rememberPose();
  int corners(float* out, int max, bool* reachesEnd);
  float pathLength(const float* corners, int count, bool reachesEnd) const;

  NavigationSystem* system_ = nullptr;
  std::unique_ptr<dtPathCorridor> corridor_;
  bool placed_ = false;
  bool placementPending_ = false;
  bool warnedOffMesh_ = false;
  bool hasDestination_ = false;
  vec3 destination_{0.0f};
  NavPathStatus status_ = NavPathStatus::Invalid;
  std::uint64_t meshVersion_ = 0;  // of the mesh the corridor belongs to
  float sinceFullPlan_ = 0;
  float currentSpeed_ = 0;
  vec3 blockedToward_{0.0f};  // towards the obstacle that held it in this update, if any
  vec3 velocity_{0.0f};
  vec3 writtenPosition_{0.0f};     // the transform as the agent last left it...
  std::uint64_t poseVersion_ = 0;  // ...and its version then: a newer one means code wrote the pose
};

}  // namespace engine
