#pragma once
#include <array>

namespace engine {

// The three quality levels the options screen offers. Resolution scale is the share of the
// window's width and height the 3D view is drawn at (then stretched); point lights are the
// most that light one object, those that add most there chosen; shadowed lights are the lamps
// of the camera's room that cast shadows, into cube maps of shadowMapSize pixels a side (small:
// a software renderer draws them, and they are redrawn only when something in reach moves);
// surface patterns are the generated tiling textures, which cost a software rasteriser a
// texture read on nearly every pixel. The fast level casts no shadows (a fifth of its frame with two
// render threads); its lamps still stay inside their rooms, checked per pixel.
struct QualityLevel {
  const char* name;
  float renderScale;
  int maxPointLights;
  int shadowedLights;
  int shadowMapSize;
  bool surfacePatterns;
};

inline constexpr std::array<QualityLevel, 3> kQualityLevels{{
    {"Fast", 0.5f, 1, 0, 0, false},
    {"Good", 0.5f, 2, 1, 256, true},
    {"Best", 1.0f, 8, 2, 512, true},
}};

inline constexpr int kMaxShadowedLights = 2;  // the shader's shadow maps: the best level's

inline constexpr int kMaxPointLights = 8;  // the shader's array size: the best level's budget

}  // namespace engine
