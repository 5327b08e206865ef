#pragma once
// Something that moves and gets in the way: a door leaf, a bar. While `carving` it cuts its
// footprint (grown by the agents' radius) out of the mesh, so paths go around it or, in a
// doorway, stop short of it. When not carving it leaves paths alone but agents still do not walk
// into it: they stop at its edge.
#include <cstdint>
#include <string>

#include <DetourTileCache.h>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class NavigationSystem;
class TiledNavMesh;

// The obstacle's shape in world space. Boxes turn about y only; pitch and roll are ignored.
struct ObstacleFootprint {
  bool cylinder = false;
  vec3 centre{0.0f};
  vec3 halfExtents{0.5f};  // box; for a cylinder: radius, half height, radius
  float yawRadians = 0;
  friend bool operator==(const ObstacleFootprint&, const ObstacleFootprint&) = default;
};

class NavMeshObstacle final : public Component {
  COMPONENT_TYPE(NavMeshObstacle)
 public:
  std::string shape = "box";  // "box" or "cylinder"
  vec3 center{0.0f};
  vec3 size{1.0f};      // box
  float radius = 0.5f;  // cylinder
  float height = 2.0f;  // cylinder
  bool carving = false;
  // A carving obstacle is cut again once it has moved or turned this far (metres at its rim).
  float carvingMoveThreshold = 0.1f;

  void fields(Fields& f) override;
  void onEnable() override;
  void onDisable() override;

  // Recomputed only when the pose or the shape fields changed since the last call.
  const ObstacleFootprint& footprint() const;
  // True when an agent of this radius and height standing at `feet` would overlap the shape.
  bool overlaps(vec3 feet, float agentRadius, float agentHeight) const;

  // Brings the mesh in line with this obstacle: carves, moves or removes its hole.
  void syncCarve(TiledNavMesh& mesh);
  void releaseCarve(TiledNavMesh& mesh);
  // The mesh was rebuilt: the old hole no longer exists.
  void forgetCarve() {
    carveRef_ = 0;
    carveFailed_ = false;
  }
  bool carved() const { return carveRef_ != 0; }

 private:
  bool wantsCarve() const { return carving && isActiveAndEnabled(); }
  bool movedPastThreshold(const ObstacleFootprint& now) const;

  NavigationSystem* system_ = nullptr;
  dtObstacleRef carveRef_ = 0;
  ObstacleFootprint carvedAs_;
  struct ShapeKey {
    std::uint64_t poseVersion = ~0ull;
    bool cylinder = false;
    vec3 center{0.0f}, size{0.0f};
    float radius = 0, height = 0;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
  };
  mutable ShapeKey footprintKey_;
  mutable ObstacleFootprint footprint_;
  bool carveFailed_ = false;  // the pool was full; not retried until carving goes off
  bool warnedShape_ = false;
};

}  // namespace engine
