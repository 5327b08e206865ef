#pragma once
// The one shader every renderer is drawn with: ambient, one directional light, point lights,
// emission, an optional texture, linear distance fog. Each combination in use is compiled as its
// own variant with the unused parts left out and the light loop unrolled: a software rasteriser
// pays for every instruction on every pixel, taken branch or not.
#include <string>

namespace engine::gl {

struct LitShaderKey {
  bool lit = true;
  bool textured = false;
  bool patterned = false;  // a generated surface pattern (see PatternTextures)
  bool fog = false;
  int pointLights = 0;  // 0..kMaxPointLights

  int index() const {
    return (lit ? 1 : 0) | (textured ? 2 : 0) | (fog ? 4 : 0) | (patterned ? 8 : 0) | (pointLights << 4);
  }
};

extern const char* const kLitVertexShader;
std::string litFragmentShader(const LitShaderKey& key);

}  // namespace engine::gl
