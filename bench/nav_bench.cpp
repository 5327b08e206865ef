// Navigation on the shared two-floor level: a path query across the level (ground-floor corner
// to the far corner of the upper floor, up the stairs), one carve toggle seen by the next path
// query, and the navmesh bake; each beside the bare Detour / Recast work it wraps, in the same
// program and on the same mesh, so the ratio shows what our layer costs on top.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include "bench/support/two_floor_level.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_queries.h"
#include "engine/nav/navigation_system.h"

namespace {

using engine::vec3;

// A door leaf in the ground-floor doorway at x = -4: carving, it cuts the way to the stairs.
const vec3 kDoorCentre{-4, 1, -8};
const vec3 kDoorSize{0.4f, 2, 1.2f};

struct Level {
  engine::World world{1};
  engine::NavigationSystem* nav = world.addSystem<engine::NavigationSystem>();
  bench::TwoFloorLevel layout = bench::buildTwoFloorLevel(world.scene());
  engine::NavMeshObstacle* door = nullptr;
  engine::NavMeshAgent* agent = nullptr;

  Level() {
    engine::log::setMinimumLevel(engine::log::Level::Warning);
    engine::Object* o = world.scene().createObject("Door");
    o->transform().setPosition(kDoorCentre);
    door = o->addComponent<engine::NavMeshObstacle>();
    door->size = kDoorSize;
    agent = world.scene().createObject("Walker")->addComponent<engine::NavMeshAgent>();
    agent->transform().setPosition(layout.groundStart);
    if (!nav->rebuild(world.scene())) std::fprintf(stderr, "nav_bench: the level did not bake\n");
  }
  engine::TiledNavMesh& mesh() { return nav->mesh(); }
};

Level& level() {
  static Level l;
  return l;
}

bool expect(benchmark::State& state, bool ok, const char* what) {
  if (!ok) state.SkipWithError(what);
  return ok;
}

// ---- path query --------------------------------------------------------------------------

void BM_PathQuery(benchmark::State& state) {
  Level& l = level();
  if (!expect(state,
              l.nav->calculatePath(l.layout.groundStart, l.layout.upperFar).status == engine::NavPathStatus::Complete,
              "no complete path across the level"))
    return;
  for (auto _ : state) {
    engine::NavPath path = l.nav->calculatePath(l.layout.groundStart, l.layout.upperFar);
    benchmark::DoNotOptimize(path.corners.data());
  }
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// The Detour calls calculatePath makes: both ends snapped with the same extents and filter,
// findPath, findStraightPath.
int rawPathQuery(engine::TiledNavMesh& mesh, vec3 from, vec3 to) {
  const dtNavMeshQuery* q = mesh.query();
  const dtQueryFilter filter = engine::areaFilter(engine::kAllAreas);
  const vec3 extents = mesh.settings().queryExtents;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  q->findNearestPoly(&from.x, &extents.x, &filter, &startRef, start);
  q->findNearestPoly(&to.x, &extents.x, &filter, &endRef, end);
  dtPolyRef polys[engine::kMaxPathPolys];
  int count = 0;
  q->findPath(startRef, endRef, start, end, &filter, polys, &count, engine::kMaxPathPolys);
  float corners[engine::kMaxPathCorners * 3];
  int cornerCount = 0;
  q->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount, engine::kMaxPathCorners);
  benchmark::DoNotOptimize(corners);
  return count > 0 && polys[count - 1] == endRef ? cornerCount : 0;
}

void BM_PathQueryRawDetour(benchmark::State& state) {
  Level& l = level();
  if (!expect(state, rawPathQuery(l.mesh(), l.layout.groundStart, l.layout.upperFar) > 0, "no raw path")) return;
  for (auto _ : state) benchmark::DoNotOptimize(rawPathQuery(l.mesh(), l.layout.groundStart, l.layout.upperFar));
}
BENCHMARK(BM_PathQueryRawDetour)->Unit(benchmark::kMicrosecond);

// ---- carve toggle ------------------------------------------------------------------------

// Each iteration switches the door's carving (on, then off, ...) and asks for the path, which
// must already see the change.
void BM_CarveToggle(benchmark::State& state) {
  Level& l = level();
  bool on = false;
  for (auto _ : state) {
    on = !on;
    l.door->carving = on;
    engine::NavPath path = l.nav->calculatePath(l.layout.groundStart, l.layout.upperFar);
    if ((path.status == engine::NavPathStatus::Complete) == on) {
      state.SkipWithError("the path query did not see the carve");
      break;
    }
  }
  l.door->carving = false;
  l.nav->applyCarving();
}
BENCHMARK(BM_CarveToggle)->Unit(benchmark::kMicrosecond);

// The same hole straight on the tile cache: add or remove the obstacle, update until every
// touched tile is rebuilt, then the raw path query.
void BM_CarveToggleRawDetour(benchmark::State& state) {
  Level& l = level();
  engine::TiledNavMesh& mesh = l.mesh();
  const engine::NavSettings& s = mesh.settings();
  const vec3 half = kDoorSize / 2.0f + vec3(s.agentRadius, s.agentClimb / 2, s.agentRadius);
  const vec3 centre = kDoorCentre - vec3(0, s.agentClimb / 2, 0);
  dtTileCache* cache = mesh.tileCache();
  dtObstacleRef ref = 0;
  for (auto _ : state) {
    if (ref) {
      cache->removeObstacle(ref);
      ref = 0;
    } else {
      cache->addBoxObstacle(&centre.x, &half.x, 0.0f, &ref);
    }
    bool upToDate = false;
    while (!upToDate) cache->update(0.0f, mesh.navMesh(), &upToDate);
    if ((rawPathQuery(mesh, l.layout.groundStart, l.layout.upperFar) > 0) == (ref != 0)) {
      state.SkipWithError("the raw path query did not see the carve");
      break;
    }
  }
  if (ref) cache->removeObstacle(ref);
  bool upToDate = false;
  while (!upToDate) cache->update(0.0f, mesh.navMesh(), &upToDate);
}
BENCHMARK(BM_CarveToggleRawDetour)->Unit(benchmark::kMicrosecond);

// ---- bake --------------------------------------------------------------------------------

// The whole rebuild a scene load does: collect the colliders, bake, re-cut carving obstacles.
void BM_NavMeshBuild(benchmark::State& state) {
  Level& l = level();
  for (auto _ : state)
    if (!l.nav->rebuild(l.world.scene())) state.SkipWithError("bake failed");
  state.counters["polygons"] = l.nav->buildStats().polygons;
  state.counters["tiles"] = l.nav->buildStats().tiles;
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// Only the Recast / TileCache pipeline, on triangles collected once up front.
void BM_NavMeshBuildRecastOnly(benchmark::State& state) {
  Level& l = level();
  const engine::NavSettings settings = l.nav->settings();
  const engine::NavGeometry geometry = engine::collectStaticGeometry(l.world.scene(), settings.layerMask);
  engine::TiledNavMesh mesh;
  for (auto _ : state)
    if (!mesh.build(geometry, settings, nullptr)) state.SkipWithError("bake failed");
}
BENCHMARK(BM_NavMeshBuildRecastOnly)->Unit(benchmark::kMillisecond);

// ---- agents ------------------------------------------------------------------------------

// The pursuer's pattern: a new destination every physics step. `range(0)` = centimetres the
// destination moves per call (0: the same point; 5: a walking player; 1000: a jump across).
void BM_AgentSetDestination(benchmark::State& state) {
  Level& l = level();
  engine::NavMeshAgent* a = l.agent;
  a->warp(l.layout.groundStart);
  const float stepMetres = float(state.range(0)) / 100.0f;
  const vec3 base = l.layout.groundFar - vec3(0, 0, 4);
  int i = 0;
  for (auto _ : state) {
    float offset = stepMetres * float(i++ % 40);
    if (stepMetres > 5) offset = (i % 2) ? 0.0f : stepMetres;
    benchmark::DoNotOptimize(a->setDestination(base - vec3(offset, 0, 0)));
  }
}
BENCHMARK(BM_AgentSetDestination)->Arg(0)->Arg(5)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One physics step of one agent walking across the ground floor.
void BM_AgentStep(benchmark::State& state) {
  Level& l = level();
  engine::NavMeshAgent* a = l.agent;
  a->speed = 4.3f;
  a->warp(l.layout.groundStart);
  a->setDestination(l.layout.groundFar);
  for (auto _ : state) {
    a->step(0.02f);
    if (a->velocity() == vec3(0.0f)) {
      state.PauseTiming();
      a->warp(l.layout.groundStart);
      a->setDestination(l.layout.groundFar);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_AgentStep)->Unit(benchmark::kMicrosecond);

}  // namespace
