#pragma once
#include <array>

namespace engine {

// The three quality levels the options screen offers. Resolution scale is the share of the
// window's width and height the 3D view is drawn at (then stretched); point lights are the
// most that light a frame, the nearest ones chosen; surface patterns are the generated tiling
// textures, which cost a software rasteriser a texture read on nearly every pixel.
struct QualityLevel {
  const char* name;
  float renderScale;
  int maxPointLights;
  bool surfacePatterns;
};

inline constexpr std::array<QualityLevel, 3> kQualityLevels{{
    {"Fast", 0.5f, 1, false},
    {"Good", 0.75f, 4, true},
    {"Best", 1.0f, 8, true},
}};

inline constexpr int kMaxPointLights = 8;  // the shader's array size: the best level's budget

}  // namespace engine
