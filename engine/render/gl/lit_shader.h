#pragma once
// The one shader every renderer is drawn with: a two-colour ambient, one directional light,
// point lights kept to their rooms, shadows from the lamps of the camera's room, emission, an
// optional texture, linear distance fog. Each combination in use is compiled as its own
// variant with the unused parts left out and the light loop unrolled: a software rasteriser
// pays for every instruction on every pixel, taken branch or not.
#include <string>

namespace engine::gl {

struct LitShaderKey {
  bool lit = true;
  bool textured = false;
  bool patterned = false;  // a generated surface pattern (see PatternTextures)
  bool fog = false;
  int pointLights = 0;         // 0..kMaxPointLights
  int shadowedLights = 0;      // 0..kMaxShadowedLights: the first point lights, which cast shadows
  bool outdoorLights = false;  // some of them are outdoor lights, which keep out of the rooms

  int index() const {
    return (lit ? 1 : 0) | (textured ? 2 : 0) | (fog ? 4 : 0) | (patterned ? 8 : 0) | (pointLights << 4) |
           (shadowedLights << 8) | (outdoorLights ? 1 << 10 : 0);
  }
};

extern const char* const kLitVertexShader;
std::string litFragmentShader(const LitShaderKey& key);

// Texture units: 0 is the material's texture, then the surface patterns, then the shadow maps.
inline constexpr int kPatternTextureUnit = 1;
inline constexpr int kShadowTextureUnit = 2;

}  // namespace engine::gl
