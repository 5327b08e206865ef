#include "engine/render/gl/pattern_textures.h"

#include "engine/render/color_space.h"

namespace engine::gl {

PatternTextures::~PatternTextures() {
  for (const Entry& e : entries_)
    if (e.texture) glDeleteTextures(1, &e.texture);
}

const PatternTextures::Entry& PatternTextures::get(SurfacePattern pattern) {
  Entry& e = entries_[std::size_t(pattern)];
  if (e.texture || pattern == SurfacePattern::None) return e;
  PatternImage image = makePatternImage(pattern);
  double sum = 0;
  for (std::size_t i = 1; i < image.rgba.size(); i += 4) sum += linearFromSrgb(float(image.rgba[i]) / 255.0f);
  double mean = sum / double(image.rgba.size() / 4);
  e.gain = mean > 1e-3 ? float(1.0 / mean) : 1.0f;
  glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, image.size, image.size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return e;
}

}  // namespace engine::gl
