/*
 * Turns the shape fields and the transform into a world-space footprint, which serves both the
 * overlap test for agents and the hole cut in the navigation mesh. Enabling registers the obstacle
 * with the navigation system, which then calls syncCarve; that compares the current footprint with
 * the one last carved and cuts again only past the threshold. A nonzero carveRef_ means a hole is
 * held.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/navigation_system.h"

namespace engine {

void NavMeshObstacle::fields(Fields& f) {
  f("shape", shape);
  f("center", center);
  f("size", size);
  f("radius", radius);
  f("height", height);
  f("carving", carving);
  f("carvingMoveThreshold", carvingMoveThreshold);
}

void NavMeshObstacle::onEnable() {
  if (shape != "box" && shape != "cylinder" && !warnedShape_) {
    warnedShape_ = true;
    log::warning("NavMeshObstacle on '", object().path(), "': unknown shape '", shape, "', treated as a box");
  }
  system_ = world().system<NavigationSystem>();
  if (system_) system_->addObstacle(this);
}

void NavMeshObstacle::onDisable() {
  if (system_) system_->removeObstacle(this);
  system_ = nullptr;
}

const ObstacleFootprint& NavMeshObstacle::footprint() const {
  // The key has to cover every input read below; a field left out would leave a stale footprint
  // after it changes.
  const ShapeKey key{transform().worldVersion(), shape == "cylinder", center, size, radius, height};
  if (key == footprintKey_) return footprint_;
  footprintKey_ = key;
  ObstacleFootprint& fp = footprint_;
  fp = {};
  const vec3 scale = glm::abs(transform().lossyScale());
  fp.centre = transform().transformPoint(center);
  fp.cylinder = shape == "cylinder";
  if (fp.cylinder) {
    // A cylinder stays round under uneven scale by taking the larger side: radius 0.5 at scale (2,
    // 1, 3) gives 1.5.
    float r = radius * std::max(scale.x, scale.z);
    fp.halfExtents = {r, height * scale.y / 2, r};
  } else {
    fp.halfExtents = size * scale / 2.0f;
    vec3 forward = transform().forward();
    fp.yawRadians = std::atan2(forward.x, forward.z);
  }
  return fp;
}

bool NavMeshObstacle::overlaps(vec3 feet, float agentRadius, float agentHeight) const {
  const ObstacleFootprint& fp = footprint();
  const float bottom = fp.centre.y - fp.halfExtents.y, top = fp.centre.y + fp.halfExtents.y;
  // Touching is not overlapping: feet exactly at the top, or a head exactly at the bottom, do not
  // count.
  if (feet.y >= top || feet.y + agentHeight <= bottom) return false;
  vec3 d = feet - fp.centre;
  if (fp.cylinder) return d.x * d.x + d.z * d.z < (fp.halfExtents.x + agentRadius) * (fp.halfExtents.x + agentRadius);
  // Into the box's own axes: local x is world x turned by the yaw.
  const float c = std::cos(fp.yawRadians), s = std::sin(fp.yawRadians);
  const float lx = d.x * c - d.z * s, lz = d.x * s + d.z * c;
  return std::abs(lx) < fp.halfExtents.x + agentRadius && std::abs(lz) < fp.halfExtents.z + agentRadius;
}

bool NavMeshObstacle::movedPastThreshold(const ObstacleFootprint& now) const {
  if (now.cylinder != carvedAs_.cylinder || now.halfExtents != carvedAs_.halfExtents) return true;
  float rim = std::max(now.halfExtents.x, now.halfExtents.z);
  // The remainder takes the short way round: from 3.1 to -3.1 radians is a turn of about 0.08, not
  // 6.2.
  float turn = std::abs(std::remainder(now.yawRadians - carvedAs_.yawRadians, 2.0f * 3.14159265f));
  return glm::distance(now.centre, carvedAs_.centre) > carvingMoveThreshold || turn * rim > carvingMoveThreshold;
}

void NavMeshObstacle::syncCarve(TiledNavMesh& mesh) {
  if (!wantsCarve()) {
    releaseCarve(mesh);
    carveFailed_ = false;
    return;
  }
  if (carveFailed_) return;
  if (carveRef_) {
    if (!movedPastThreshold(footprint())) return;
    releaseCarve(mesh);
  }
  // The hole is the shape grown by the agent radius (the mesh edge is where an agent's centre
  // may go), reaching a step below the shape so it meets the floor it stands on.
  const NavSettings& s = mesh.settings();
  ObstacleFootprint fp = footprint();
  carvedAs_ = fp;
  // Growing the half height and lowering the centre by the same half climb keeps the top in place.
  // With climb 0.45, a half height of 0.5 becomes 0.725 and the centre drops 0.225, so the bottom
  // reaches 0.45 lower.
  vec3 grown = fp.halfExtents + vec3(s.agentRadius, s.agentClimb / 2, s.agentRadius);
  vec3 centre = fp.centre - vec3(0, s.agentClimb / 2, 0);
  carveRef_ = fp.cylinder ? mesh.addCylinder(centre - vec3(0, grown.y, 0), grown.x, grown.y * 2)
                          : mesh.addBox(centre, grown, fp.yawRadians);
  // No reference on an empty mesh is not a failure, so carving is tried again once there is a
  // mesh.
  if (!carveRef_ && !mesh.empty()) {
    carveFailed_ = true;
    log::warning("NavMeshObstacle on '", object().path(), "': no room for another carving obstacle (maxObstacles)");
  }
}

void NavMeshObstacle::releaseCarve(TiledNavMesh& mesh) {
  if (!carveRef_) return;
  mesh.removeObstacle(carveRef_);
  carveRef_ = 0;
}

}  // namespace engine
