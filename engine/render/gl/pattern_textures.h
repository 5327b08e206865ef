#pragma once
// The generated surface patterns on the GPU: one texture array, a layer per pattern (layer 0 is
// plain white), linear with mipmaps, repeating. One array lets merged geometry mix patterns in a
// single draw, each vertex naming its layer.
#include <epoxy/gl.h>

namespace engine::gl {

class PatternTextures {
 public:
  PatternTextures() = default;
  ~PatternTextures();
  PatternTextures(const PatternTextures&) = delete;
  PatternTextures& operator=(const PatternTextures&) = delete;

  // Made on first use.
  GLuint array();

 private:
  GLuint array_ = 0;
};

}  // namespace engine::gl
