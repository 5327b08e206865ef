#pragma once
// Voxelises the level one tile at a time into DetourTileCache layers: the walkable floors of a
// tile, stacked (ground floor, stairs, upper floor), each ready to be carved and meshed.
#include <vector>

#include <Recast.h>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_settings.h"

struct dtTileCacheCompressor;

namespace engine {

// One layer's data, allocated with dtAlloc; whoever takes it must dtFree it (or hand it to the
// tile cache with DT_COMPRESSEDTILE_FREE_DATA).
struct TileLayerBlob {
  unsigned char* data = nullptr;
  int size = 0;
};

class TileRasterizer {
 public:
  // `walkable` holds the area of each triangle of `geometry` (RC_WALKABLE_AREA or 0).
  TileRasterizer(const NavGeometry& geometry, const std::vector<unsigned char>& walkable, const NavSettings& settings,
                 const float* bmin, const float* bmax);

  int tilesX() const { return tilesX_; }
  int tilesZ() const { return tilesZ_; }
  // Appends the layers of tile (tx, tz); false when Recast ran out of memory.
  bool rasterize(int tx, int tz, dtTileCacheCompressor& compressor, std::vector<TileLayerBlob>& out);

 private:
  const NavGeometry& geometry_;
  const std::vector<unsigned char>& walkable_;
  rcConfig base_{};
  float bmin_[3], bmax_[3];
  int tilesX_ = 0, tilesZ_ = 0;
  rcContext context_{false};
};

}  // namespace engine
