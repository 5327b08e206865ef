/*
 * Stores tile-cache layers as plain copies instead of compressed data, and turns each polygon's
 * area into the flag that query filters test.
 */
#include "engine/nav/tile_cache_hooks.h"

#include <cstring>

#include <DetourNavMeshBuilder.h>
#include <DetourStatus.h>

namespace engine {

dtStatus PassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                         const int maxCompressedSize, int* compressedSize) {
  // Checked before the copy, so on failure neither the buffer nor the size is written.
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                           unsigned char* buffer, const int maxBufferSize, int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

void WalkableAreaProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    // Read before the area is overwritten with 0. Flag 1 is bit 0 of a filter's mask, while flag 0
    // shares no bit with any mask, so queries skip those polygons.
    bool walkable = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
    polyAreas[i] = 0;
    polyFlags[i] = walkable ? 1 : 0;
  }
}

}  // namespace engine
