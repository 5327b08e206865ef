#pragma once
#include <epoxy/gl.h>

namespace engine::gl {

// An off-screen colour + depth target the 3D view is drawn into at the quality level's
// resolution. Its colour is half-float: the linear sum of light, before the post pass turns it
// into the picture (8 bits of linear colour would band in the dark).
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds the target for drawing, (re)making it when the size changed.
  void bind(int width, int height);
  GLuint colorTexture() const { return color_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::gl
