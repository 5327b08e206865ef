#pragma once
// The pieces DetourTileCache asks its owner for.
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine {

// Layers stay uncompressed: the house is small, and a carve then costs no decompression.
struct PassThroughCompressor final : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override;
};

// Every polygon the tile cache emits is walkable ground: area 0, flag bit 0, so the game's area
// masks (bit i = area i) work as Detour include flags.
struct WalkableAreaProcess final : dtTileCacheMeshProcess {
  void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

}  // namespace engine
