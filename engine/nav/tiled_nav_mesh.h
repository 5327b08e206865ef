#pragma once
// The baked navigation mesh: Detour tiles kept in a DetourTileCache so that obstacles can cut
// holes in them at run time, plus the one query object everything shares (single-threaded).
#include <cstdint>
#include <memory>
#include <string>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include "engine/core/math.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/tile_cache_hooks.h"

namespace engine {

struct NavBuildStats {
  int sourceColliders = 0;
  int triangles = 0;
  int tiles = 0;  // tile layers
  int polygons = 0;
  double milliseconds = 0;  // the whole bake, collecting the colliders included
};

class TiledNavMesh {
 public:
  TiledNavMesh();
  ~TiledNavMesh();
  TiledNavMesh(const TiledNavMesh&) = delete;
  TiledNavMesh& operator=(const TiledNavMesh&) = delete;

  // Bakes `geometry`. On failure or when nothing walkable results, the mesh is left empty and
  // `problem` says why.
  bool build(const NavGeometry& geometry, const NavSettings& settings, std::string* problem);
  void clear();

  bool empty() const { return !navMesh_; }
  const NavSettings& settings() const { return settings_; }
  const NavBuildStats& stats() const { return stats_; }
  void recordBuildTime(double milliseconds) { stats_.milliseconds = milliseconds; }
  // Changes whenever polygon references may have gone stale: a build, or processed carving.
  std::uint64_t version() const { return version_; }

  dtNavMesh* navMesh() const { return navMesh_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  dtTileCache* tileCache() const { return tileCache_.get(); }

  // Carving shapes, in world space. 0 when the mesh is empty or the obstacle pool is full.
  dtObstacleRef addBox(vec3 centre, vec3 halfExtents, float yawRadians);
  dtObstacleRef addCylinder(vec3 bottomCentre, float radius, float height);
  void removeObstacle(dtObstacleRef ref);
  bool changesPending() const { return changesPending_; }
  // Rebuilds every tile that queued obstacle changes touch, so the next query sees them.
  void flush();

 private:
  template <class AddFn>
  dtObstacleRef addObstacle(AddFn add);
  int countPolygons() const;

  struct Deleter {
    void operator()(dtNavMesh* m) const;
    void operator()(dtTileCache* c) const;
    void operator()(dtNavMeshQuery* q) const;
  };
  NavSettings settings_;
  NavBuildStats stats_;
  std::uint64_t version_ = 1;
  bool changesPending_ = false;
  dtTileCacheAlloc allocator_;
  PassThroughCompressor compressor_;
  WalkableAreaProcess meshProcess_;
  std::unique_ptr<dtTileCache, Deleter> tileCache_;
  std::unique_ptr<dtNavMesh, Deleter> navMesh_;
  std::unique_ptr<dtNavMeshQuery, Deleter> query_;
};

}  // namespace engine
