/*
 * Cuts the level into a grid of square tiles and runs each through Recast. The constructor turns
 * world-unit settings into voxel counts and sizes the grid. rasterize() then takes one tile from
 * solid voxels to open space, shrinks the walkable area by the agent radius, and splits it into
 * layers. Nothing is carried from one tile to the next, so tiles can be done in any order.
 */
#include "engine/nav/tile_rasterizer.h"

#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine {

namespace {

struct HeightfieldFree {
  void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
  void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
  void operator()(rcHeightfieldLayerSet* s) const { rcFreeHeightfieldLayerSet(s); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, HeightfieldFree>;

}  // namespace

// Only references to `geometry` and `walkable` are kept, so both must outlive the rasterizer; the
// bounds are copied.
TileRasterizer::TileRasterizer(const NavGeometry& geometry, const std::vector<unsigned char>& walkable,
                               const NavSettings& s, const float* bmin, const float* bmax)
    : geometry_(geometry), walkable_(walkable) {
  rcVcopy(bmin_, bmin);
  rcVcopy(bmax_, bmax);
  base_.cs = s.cellSize;
  base_.ch = s.cellHeight;
  base_.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding errs towards less walkable
  // space. With voxels 0.2 high, a height of 1.7 becomes 9 and a climb of 0.5 becomes 2.
  base_.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  base_.walkableClimb = int(std::floor(s.agentClimb / s.cellHeight));
  base_.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  base_.maxSimplificationError = s.edgeMaxError;
  base_.maxVertsPerPoly = 6;
  base_.tileSize = s.tileSize;
  // The border lets erosion and region growth see past the tile edge, so tiles meet cleanly.
  base_.borderSize = base_.walkableRadius + 3;
  base_.width = base_.tileSize + base_.borderSize * 2;
  base_.height = base_.width;
  int gridW = 0, gridH = 0;
  rcCalcGridSize(bmin_, bmax_, s.cellSize, &gridW, &gridH);
  // Rounds up so that a partly filled last tile counts: 100 cells in 48-cell tiles give 147 / 48 =
  // 3.
  tilesX_ = (gridW + s.tileSize - 1) / s.tileSize;
  tilesZ_ = (gridH + s.tileSize - 1) / s.tileSize;
}

bool TileRasterizer::rasterize(int tx, int tz, dtTileCacheCompressor& compressor, std::vector<TileLayerBlob>& out) {
  rcConfig cfg = base_;
  const float tileWorld = float(cfg.tileSize) * cfg.cs;
  const float pad = float(cfg.borderSize) * cfg.cs;
  // The padded box must span exactly cfg.width cells: with 0.1 cells, 48-cell tiles and a border
  // of 6, tile 1 runs from 4.2 to 10.2, which is 60 cells.
  cfg.bmin[0] = bmin_[0] + float(tx) * tileWorld - pad;
  cfg.bmin[1] = bmin_[1];
  cfg.bmin[2] = bmin_[2] + float(tz) * tileWorld - pad;
  cfg.bmax[0] = bmin_[0] + float(tx + 1) * tileWorld + pad;
  cfg.bmax[1] = bmax_[1];
  cfg.bmax[2] = bmin_[2] + float(tz + 1) * tileWorld + pad;

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  if (!rcRasterizeTriangles(&context_, geometry_.vertices.data(), geometry_.vertexCount(), geometry_.triangles.data(),
                            walkable_.data(), geometry_.triangleCount(), *solid, cfg.walkableClimb))
    return false;
  // Kerbs and furniture tops low enough to step onto stay walkable; ledges and spans with no
  // headroom do not.
  rcFilterLowHangingWalkableObstacles(&context_, cfg.walkableClimb, *solid);
  // Has to come after the low-obstacle filter, which could turn spans rejected here walkable
  // again.
  rcFilterLedgeSpans(&context_, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context_, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context_, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return false;
  solid.reset();
  if (!rcErodeWalkableArea(&context_, cfg.walkableRadius, *compact)) return false;

  RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
  if (!layers || !rcBuildHeightfieldLayers(&context_, *compact, cfg.borderSize, cfg.walkableHeight, *layers))
    return false;

  for (int i = 0; i < layers->nlayers; ++i) {
    const rcHeightfieldLayer& layer = layers->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    // The header keeps these in single bytes, so a layer side must stay within 255 cells.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    TileLayerBlob blob;
    // On failure the layers already appended stay in `out`, and the caller has to free them.
    if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &blob.data,
                                             &blob.size)))
      return false;
    out.push_back(blob);
  }
  return true;
}

}  // namespace engine
