#pragma once
// How a scene's navigation mesh is baked: the agent it is baked for and the voxel grid.
// Read from the "navigation" block of the scene file's settings; anything absent keeps the
// default, which suits a human-sized walker in a house.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

struct NavSettings {
  float agentRadius = 0.4f;
  float agentHeight = 2.0f;
  float agentClimb = 0.45f;     // highest step walked up
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.2f;        // voxel width; half the radius keeps doorways honest
  float cellHeight = 0.1f;
  int tileSize = 48;   // cells per tile side; a carve change rebuilds only the tiles it touches
  int layerMask = -1;  // object layers whose colliders bake (bit i = layer i)
  int maxObstacles = 256;
  float edgeMaxError = 1.3f;  // voxels an outline may stray from the walls when simplified
  // Search box half-size for snapping points (agents, path ends) onto the mesh.
  vec3 queryExtents{2.0f, 2.0f, 2.0f};

  // Values of the "navigation" block of `sceneSettings`. Unknown keys and values out of their
  // range are reported in `problems` (each with its place in the file and the range) and leave
  // the default in place.
  static NavSettings fromSceneSettings(const nlohmann::json& sceneSettings,
                                       std::vector<std::string>* problems = nullptr);
};

// Limits of one bake, whatever the settings. A bake's time and memory grow with its cells: the
// house (0.2 m cells, tiles of 48) bakes 73 tile layers, under 100 thousand columns, in about
// 35 ms. Four million columns, a 400 m square at 0.2 m or 40 m at 0.02 m, take a few seconds.
constexpr int kMaxNavColumns = 4'000'000;
// Tiles of a level, before layers: Detour numbers polygons, tiles and salts in 32 bits.
constexpr int kMaxNavTiles = 4096;
// A tile with its border is at most this many cells wide: tile-cache layers store it in a byte.
constexpr int kMaxNavLayerWidth = 255;

// What makes a bake of the level within `bmin`..`bmax` too large, or "" when it is not.
std::string bakeSizeProblem(const NavSettings& settings, const float* bmin, const float* bmax);

}  // namespace engine
