/*
 * Bakes level geometry into a Detour mesh and keeps it up to date as obstacles come and go.
 * build() rasterizes every tile first, because the tile cache and the mesh must be sized from the
 * layer count, then stores the layers in the cache and meshes them from there. Obstacle calls only
 * queue requests in the cache; flush() applies them to the mesh. A rise in version_ tells holders
 * of polygon references to look them up again.
 */
#include "engine/nav/tiled_nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <Recast.h>

#include "engine/nav/tile_rasterizer.h"

namespace engine {

namespace {

// Size of the query's search node pool; a path search that runs out of nodes ends with a partial
// path.
constexpr int kQueryNodes = 4096;

// dtTileCache::init stops at the first allocation that fails and leaves the cache half made:
// after a failed tile array (or lookup table, which comes before the tiles are cleared) its
// destructor would walk a tile array that is missing or full of garbage. Such a cache is taken
// apart here instead: the obstacle and tile arrays it did get are freed, the destructor is not run.
void freeFailedTileCache(dtTileCache* cache) {
  // The address of element 0 is the start of the array, which is the pointer dtFree needs; for an
  // array that was not made it is null, which dtFree ignores.
  dtFree(const_cast<dtTileCacheObstacle*>(cache->getObstacle(0)));
  dtFree(const_cast<dtCompressedTile*>(cache->getTile(0)));
  dtFree(cache);
}

}  // namespace

void TiledNavMesh::Deleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void TiledNavMesh::Deleter::operator()(dtTileCache* c) const { dtFreeTileCache(c); }
void TiledNavMesh::Deleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

TiledNavMesh::TiledNavMesh() = default;
TiledNavMesh::~TiledNavMesh() = default;

// The query goes first because it points into the mesh. version_ goes up instead of starting over,
// so references into the dropped mesh show as stale.
void TiledNavMesh::clear() {
  query_.reset();
  navMesh_.reset();
  tileCache_.reset();
  changesPending_ = false;
  stats_ = {};
  ++version_;
}

bool TiledNavMesh::build(const NavGeometry& geometry, const NavSettings& settings, std::string* problem) {
  clear();
  settings_ = settings;
  stats_.sourceColliders = geometry.sourceCount;
  stats_.triangles = geometry.triangleCount();
  // clear() wipes the statistics, so the input counts are put back to let a failed bake still
  // report what it was given. `problem` may be null.
  auto fail = [&](std::string why) {
    clear();
    stats_.sourceColliders = geometry.sourceCount;
    stats_.triangles = geometry.triangleCount();
    if (problem) *problem = std::move(why);
    return false;
  };
  if (geometry.empty()) return fail("no static colliders to walk on");

  // The zero fill matters: Recast marks the triangles within the slope limit and leaves the others
  // as they were.
  std::vector<unsigned char> walkable(static_cast<std::size_t>(geometry.triangleCount()), 0);
  rcContext context(false);
  rcMarkWalkableTriangles(&context, settings.agentMaxSlope, geometry.vertices.data(), geometry.vertexCount(),
                          geometry.triangles.data(), geometry.triangleCount(), walkable.data());

  float bmin[3], bmax[3];
  // With the lowest point at 0 and voxels 0.2 high, the start set below is (0 - 1 + 0.01) * 0.2 =
  // -0.198. A floor at 3 is then 15.99 voxels up, rounds to 16 and lands at 3.002.
  geometry.bounds(bmin, bmax);
  // Recast rounds a surface up to the next voxel boundary; starting the grid a hair above a
  // whole number of voxels (one below the lowest point) keeps floors at round heights such as
  // 0 and 3 exact.
  bmin[1] = (std::floor(bmin[1] / settings.cellHeight) - 1 + 0.01f) * settings.cellHeight;
  if (std::string tooLarge = bakeSizeProblem(settings, bmin, bmax); !tooLarge.empty()) return fail(tooLarge);
  TileRasterizer rasterizer(geometry, walkable, settings, bmin, bmax);

  std::vector<TileLayerBlob> layers;
  // The blobs are raw pointers owned by this function until the tile cache accepts them, so
  // failures before that point must free them.
  auto freeLayers = [&] {
    for (auto& l : layers) dtFree(l.data);
    layers.clear();
  };
  for (int z = 0; z < rasterizer.tilesZ(); ++z)
    for (int x = 0; x < rasterizer.tilesX(); ++x)
      if (!rasterizer.rasterize(x, z, compressor_, layers)) {
        freeLayers();
        return fail("out of memory while voxelising the level");
      }
  if (layers.empty()) return fail("no walkable surface in the static colliders");

  // A polygon reference shares 32 bits between salt, tile and polygon. For 300 layers maxTiles is
  // 512, which takes 9 bits and leaves 13, or 8192 polygons per tile.
  const int maxTiles = int(dtNextPow2(unsigned(layers.size())));
  const int tileBits = int(dtIlog2(unsigned(maxTiles)));
  const int polyBits = std::min(22 - tileBits, 16);  // Detour needs 10 bits left for salts
  // Reached above 16384 layers, when tileBits passes 14 and fewer than 256 polygons per tile would
  // fit.
  if (polyBits < 8) {
    freeLayers();
    return fail("the level needs too many navigation tiles; raise tileSize");
  }

  // Agent sizes are in world units here, not the voxel counts the rasterizer uses. Origin and tile
  // size must agree with meshParams below, or the tiles would land in the wrong place.
  dtTileCacheParams cacheParams{};
  rcVcopy(cacheParams.orig, bmin);
  cacheParams.cs = settings.cellSize;
  cacheParams.ch = settings.cellHeight;
  cacheParams.width = settings.tileSize;
  cacheParams.height = settings.tileSize;
  cacheParams.walkableHeight = settings.agentHeight;
  cacheParams.walkableRadius = settings.agentRadius;
  cacheParams.walkableClimb = settings.agentClimb;
  cacheParams.maxSimplificationError = settings.edgeMaxError;
  cacheParams.maxTiles = maxTiles;
  cacheParams.maxObstacles = settings.maxObstacles;
  tileCache_.reset(dtAllocTileCache());
  if (!tileCache_) {
    freeLayers();
    return fail("out of memory for the tile cache");
  }
  if (dtStatus status = tileCache_->init(&cacheParams, &allocator_, &compressor_, &meshProcess_);
      dtStatusFailed(status)) {
    // release() keeps the half-made cache from the deleter, which would run its destructor; after
    // other errors clear() frees the cache as usual.
    if (dtStatusDetail(status, DT_OUT_OF_MEMORY)) freeFailedTileCache(tileCache_.release());
    freeLayers();
    return fail("could not set up the tile cache (" + std::to_string(settings.maxObstacles) + " obstacles, " +
                std::to_string(maxTiles) + " tiles)");
  }

  dtNavMeshParams meshParams{};
  rcVcopy(meshParams.orig, bmin);
  meshParams.tileWidth = float(settings.tileSize) * settings.cellSize;
  meshParams.tileHeight = meshParams.tileWidth;
  meshParams.maxTiles = maxTiles;
  meshParams.maxPolys = 1 << polyBits;
  navMesh_.reset(dtAllocNavMesh());
  if (!navMesh_ || dtStatusFailed(navMesh_->init(&meshParams))) {
    freeLayers();
    return fail("could not set up the navigation mesh");
  }

  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Ownership passes only on success. If tile 5 is refused, tiles 0 to 4 go with the cache in
    // clear(), and 5 onwards are freed here.
    if (dtStatusFailed(tileCache_->addTile(layers[i].data, layers[i].size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      for (std::size_t j = i; j < layers.size(); ++j) dtFree(layers[j].data);
      layers.clear();
      return fail("could not store a navigation tile");
    }
  }
  layers.clear();  // owned by the tile cache now
  for (int z = 0; z < rasterizer.tilesZ(); ++z)
    for (int x = 0; x < rasterizer.tilesX(); ++x)
      if (dtStatusFailed(tileCache_->buildNavMeshTilesAt(x, z, navMesh_.get())))
        return fail("could not build a navigation tile");

  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(navMesh_.get(), kQueryNodes))) return fail("could not set up queries");

  stats_.tiles = 0;
  for (int i = 0; i < navMesh_->getMaxTiles(); ++i) {
    // The cast selects the public const getTile(); the non-const overload is private to Detour.
    // Slots without a header are unused, as the capacity was rounded up to a power of two.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(navMesh_.get())->getTile(i);
    if (tile && tile->header) ++stats_.tiles;
  }
  stats_.polygons = countPolygons();
  if (stats_.polygons == 0) return fail("no walkable surface in the static colliders");
  return true;
}

int TiledNavMesh::countPolygons() const {
  int n = 0;
  const dtNavMesh* mesh = navMesh_.get();
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) n += tile->header->polyCount;
  return n;
}

// `add` may run twice, so it must do no more than make the request. Requests queued through this
// class set changesPending_, without which flush() would return at once and the retry would find
// the queue still full.
template <class AddFn>
dtObstacleRef TiledNavMesh::addObstacle(AddFn add) {
  if (empty()) return 0;
  dtObstacleRef ref = 0;
  dtStatus status = add(&ref);
  if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {  // request queue full: drain it and retry
    flush();
    status = add(&ref);
  }
  if (dtStatusFailed(status)) return 0;
  changesPending_ = true;
  return ref;
}

dtObstacleRef TiledNavMesh::addBox(vec3 centre, vec3 halfExtents, float yawRadians) {
  return addObstacle(
      [&](dtObstacleRef* ref) { return tileCache_->addBoxObstacle(&centre.x, &halfExtents.x, yawRadians, ref); });
}

dtObstacleRef TiledNavMesh::addCylinder(vec3 bottomCentre, float radius, float height) {
  return addObstacle([&](dtObstacleRef* ref) { return tileCache_->addObstacle(&bottomCentre.x, radius, height, ref); });
}

// Accepts the 0 that a failed add returns, so callers need not check for it. The hole stays in the
// mesh until the next flush().
void TiledNavMesh::removeObstacle(dtObstacleRef ref) {
  if (empty() || ref == 0) return;
  dtStatus status = tileCache_->removeObstacle(ref);
  if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    flush();
    status = tileCache_->removeObstacle(ref);
  }
  if (!dtStatusFailed(status)) changesPending_ = true;
}

void TiledNavMesh::flush() {
  if (!changesPending_ || empty()) return;
  // update() rebuilds one touched tile per call; a carve counts once every tile is rebuilt.
  bool upToDate = false;
  // The cap of 65536 calls keeps the loop finite should the cache never report that it is up to
  // date.
  for (int guard = 0; guard < 1 << 16 && !upToDate; ++guard) tileCache_->update(0.0f, navMesh_.get(), &upToDate);
  changesPending_ = false;
  ++version_;
}

}  // namespace engine
