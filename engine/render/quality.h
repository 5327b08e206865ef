#pragma once
#include <array>

namespace engine {

// The three quality levels the options screen offers. Resolution scale is the share of the
// window's width and height the 3D view is drawn at (then stretched); point lights are the
// most that light a frame, the nearest ones chosen.
struct QualityLevel {
  const char* name;
  float renderScale;
  int maxPointLights;
};

inline constexpr std::array<QualityLevel, 3> kQualityLevels{{
    {"Fast", 0.5f, 1},
    {"Good", 0.75f, 4},
    {"Best", 1.0f, 8},
}};

inline constexpr int kMaxPointLights = 8;  // the shader's array size: the best level's budget

}  // namespace engine
