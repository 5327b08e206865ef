#pragma once
// Queries on a baked mesh. Each one gives its defined "nothing" answer on an empty mesh.
#include <DetourNavMeshQuery.h>

#include "engine/core/math.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/tiled_nav_mesh.h"

namespace engine {

class Random;

inline constexpr int kMaxPathPolys = 512;
inline constexpr int kMaxPathCorners = 128;

// Polygons of the areas in `areaMask` (bit i = area i), every area costing the same.
dtQueryFilter areaFilter(int areaMask);

// A point on a polygon of the mesh; poly 0 = none.
struct MeshPoint {
  dtPolyRef poly = 0;
  vec3 position{0.0f};
  explicit operator bool() const { return poly != 0; }
};

MeshPoint nearestPoint(const TiledNavMesh& mesh, vec3 point, vec3 halfExtents, const dtQueryFilter& filter);

// The polygon corridor from `start` to `goal`, or, when the goal is cut off, to the reachable
// polygon nearest it; `end` is where the corridor stops.
struct PolyRoute {
  int count = 0;
  NavPathStatus status = NavPathStatus::Invalid;
  vec3 end{0.0f};
};
PolyRoute findRoute(const TiledNavMesh& mesh, const MeshPoint& start, const MeshPoint& goal,
                    const dtQueryFilter& filter, dtPolyRef* polys, int maxPolys);

// The nearest mesh point no farther than maxDistance from `point`.
NavSample samplePosition(const TiledNavMesh& mesh, vec3 point, float maxDistance, int areaMask);
// The string-pulled path; both ends are first snapped to the mesh within the query extents.
NavPath calculatePath(const TiledNavMesh& mesh, vec3 from, vec3 to, int areaMask);
// A random point reachable from the mesh point nearest `centre` and no farther than `radius`
// from it across the floor; draws only from `random`, so a seed repeats it.
NavSample randomPointAround(const TiledNavMesh& mesh, vec3 centre, float radius, Random& random, int areaMask);

}  // namespace engine
