/*
 * Answers point and path questions on the tiled mesh through Detour's query object. Positions are
 * first snapped to a polygon, the snapped pair feeds the corridor search, and the corridor is then
 * pulled into corners. The same filter serves the snap and the search, or a start could lie on a
 * polygon the search may not enter. Random draws go through a per-thread pointer that is set only
 * while drawing.
 */
#include "engine/nav/nav_queries.h"

#include "engine/core/random.h"

namespace engine {

dtQueryFilter areaFilter(int areaMask) {
  dtQueryFilter filter;
  // Detour's flags hold 16 bits, so -1 becomes 0xffff. WalkableAreaProcess gives walkable polygons
  // flag 1, so a mask without bit 0 finds none of them.
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
  filter.setExcludeFlags(0);
  return filter;
}

MeshPoint nearestPoint(const TiledNavMesh& mesh, vec3 point, vec3 halfExtents, const dtQueryFilter& filter) {
  MeshPoint out;
  if (mesh.empty()) return out;
  mesh.query()->findNearestPoly(&point.x, &halfExtents.x, &filter, &out.poly, &out.position.x);
  return out;
}

PolyRoute findRoute(const TiledNavMesh& mesh, const MeshPoint& start, const MeshPoint& goal,
                    const dtQueryFilter& filter, dtPolyRef* polys, int maxPolys) {
  PolyRoute route;
  route.end = start.position;
  if (mesh.empty() || !start || !goal) return route;
  dtNavMeshQuery* q = mesh.query();
  dtStatus status =
      q->findPath(start.poly, goal.poly, &start.position.x, &goal.position.x, &filter, polys, &route.count, maxPolys);
  if (dtStatusFailed(status) || route.count == 0) {
    route.count = 0;
    return route;
  }
  // A corridor cut short by maxPolys also fails this test and counts as partial.
  if (polys[route.count - 1] == goal.poly) {
    route.status = NavPathStatus::Complete;
    route.end = goal.position;
  } else {
    route.status = NavPathStatus::Partial;
    q->closestPointOnPoly(polys[route.count - 1], &goal.position.x, &route.end.x, nullptr);
  }
  return route;
}

NavSample samplePosition(const TiledNavMesh& mesh, vec3 point, float maxDistance, int areaMask) {
  NavSample out{false, point};
  // The negated comparison refuses NaN as well as negative distances.
  if (mesh.empty() || !(maxDistance >= 0)) return out;
  MeshPoint nearest = nearestPoint(mesh, point, vec3(maxDistance), areaFilter(areaMask));
  // The search volume is a box whose corners lie farther out: with maxDistance 1 they are about
  // 1.73 away, so the true distance is checked here.
  if (nearest && glm::distance(nearest.position, point) <= maxDistance) out = {true, nearest.position};
  return out;
}

NavPath calculatePath(const TiledNavMesh& mesh, vec3 from, vec3 to, int areaMask) {
  NavPath path;
  if (mesh.empty()) return path;
  const dtQueryFilter filter = areaFilter(areaMask);
  const vec3 extents = mesh.settings().queryExtents;
  MeshPoint start = nearestPoint(mesh, from, extents, filter);
  MeshPoint goal = nearestPoint(mesh, to, extents, filter);
  dtPolyRef polys[kMaxPathPolys];
  PolyRoute route = findRoute(mesh, start, goal, filter, polys, kMaxPathPolys);
  if (route.count == 0) return path;
  float corners[kMaxPathCorners * 3];
  int cornerCount = 0;
  // Aims at route.end rather than the goal, since a partial corridor does not contain the goal.
  mesh.query()->findStraightPath(&start.position.x, &route.end.x, polys, route.count, corners, nullptr, nullptr,
                                 &cornerCount, kMaxPathCorners);
  path.status = route.status;
  path.corners.reserve(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  return path;
}

namespace {
// Detour takes a bare function for its random numbers; this points it at the caller's source
// for the length of one query.
thread_local Random* gQueryRandom = nullptr;
float queryRandom() { return gQueryRandom->value(); }
}  // namespace

NavSample randomPointAround(const TiledNavMesh& mesh, vec3 centre, float radius, Random& random, int areaMask) {
  NavSample out{false, centre};
  if (mesh.empty() || !(radius > 0)) return out;
  const dtQueryFilter filter = areaFilter(areaMask);
  MeshPoint start = nearestPoint(mesh, centre, vec3(radius), filter);
  if (!start) return out;
  dtNavMeshQuery* q = mesh.query();
  // Detour picks whole polygons that touch the circle, so a point may fall outside it: draw
  // again a few times, then walk from the start towards the last draw until the rim.
  constexpr int kDraws = 8;
  // Begins at the snapped point, so if the first draw fails the walk below ends where it started.
  vec3 point = start.position;
  gQueryRandom = &random;
  for (int i = 0; i < kDraws; ++i) {
    dtPolyRef ref = 0;
    if (dtStatusFailed(q->findRandomPointAroundCircle(start.poly, &start.position.x, radius, &filter, queryRandom, &ref,
                                                      &point.x)) ||
        !ref)
      break;
    vec3 d = point - start.position;
    if (d.x * d.x + d.z * d.z <= radius * radius) {
      // Cleared on both ways out of the loop, as the pointer must not outlive the caller's
      // generator.
      gQueryRandom = nullptr;
      return {true, point};
    }
  }
  gQueryRandom = nullptr;
  vec3 flat{point.x - start.position.x, 0, point.z - start.position.z};
  float len = glm::length(flat);
  // Pulls a far draw back to the rim: 6 m away with radius 3 is scaled by 0.5.
  vec3 goal = len > radius ? start.position + flat * (radius / len) : point;
  vec3 reached = start.position;
  dtPolyRef visited[16];
  int visitedCount = 0;
  q->moveAlongSurface(start.poly, &start.position.x, &goal.x, &filter, &reached.x, visited, &visitedCount, 16);
  // The walk along the surface does not settle the height, so the last polygon visited supplies
  // it.
  if (visitedCount > 0) q->getPolyHeight(visited[visitedCount - 1], &reached.x, &reached.y);
  return {true, reached};
}

}  // namespace engine
