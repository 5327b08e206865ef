#pragma once
// The generated surface patterns on the GPU: made on first use, sRGB with mipmaps, repeating.
#include <array>

#include <epoxy/gl.h>

#include "engine/render/surface_pattern.h"

namespace engine::gl {

class PatternTextures {
 public:
  struct Entry {
    GLuint texture = 0;
    // 1 over the image's mean linear value: a patterned surface keeps its material's colour on
    // average, only the detail comes from the image.
    float gain = 1.0f;
  };

  PatternTextures() = default;
  ~PatternTextures();
  PatternTextures(const PatternTextures&) = delete;
  PatternTextures& operator=(const PatternTextures&) = delete;

  const Entry& get(SurfacePattern pattern);

 private:
  std::array<Entry, kSurfacePatternNames.size()> entries_{};
};

}  // namespace engine::gl
