#pragma once
#include <epoxy/gl.h>

namespace engine::gl {

// An off-screen colour target, with depth when the 3D view is drawn into it at the quality
// level's resolution, without when it holds the finished picture on its way to the window.
class RenderTarget {
 public:
  explicit RenderTarget(bool withDepth) : withDepth_(withDepth) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds the target for drawing, (re)making it when the size changed.
  void bind(int width, int height);
  GLuint colorTexture() const { return color_; }
  // Stretches the colour onto the window's framebuffer: filtered, or pixel by pixel when the
  // window is a whole multiple of the target.
  void blitToWindow(int windowWidth, int windowHeight) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool withDepth_;
};

}  // namespace engine::gl
