#include "engine/render/gl/pattern_textures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/color_space.h"
#include "engine/render/surface_pattern.h"

namespace engine::gl {

PatternTextures::~PatternTextures() {
  if (array_) glDeleteTextures(1, &array_);
}

GLuint PatternTextures::array() {
  if (array_) return array_;
  const auto layers = GLsizei(kSurfacePatternNames.size());
  glGenTextures(1, &array_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, array_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_R8, kPatternSize, kPatternSize, layers, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  std::vector<std::uint8_t> value(std::size_t(kPatternSize) * std::size_t(kPatternSize));
  for (auto& entry : kSurfacePatternNames) {
    PatternImage image = makePatternImage(entry.value);
    // One channel, stored linear: the detail sits between about 0.3 and 1, where 8 bits of
    // linear value do not band; the material's colour gives the hue. A software rasteriser
    // reads a quarter of the bytes and decodes nothing.
    for (std::size_t i = 0; i < value.size(); ++i)
      value[i] = std::uint8_t(std::lround(linearFromSrgb(float(image.rgba[i * 4 + 1]) / 255.0f) * 255.0f));
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, GLint(entry.value), kPatternSize, kPatternSize, 1, GL_RED,
                    GL_UNSIGNED_BYTE, value.data());
  }
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  // One mip level, filtered within it: half the texel reads of blending two levels, which a
  // software rasteriser feels on every textured pixel.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  return array_;
}

}  // namespace engine::gl
