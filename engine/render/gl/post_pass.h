#pragma once
// The last step of the 3D view: the lit image (the square root of linear light, at the quality
// level's resolution) is exposed, tone-mapped, turned sRGB, dithered, vignetted and grained. It
// runs at the scene's resolution, and the picture is then stretched onto the window: a software
// rasteriser pays for it per pixel. The widget overlay is drawn after, untouched.
#include <cstdint>
#include <memory>

#include "engine/render/gl/gl_program.h"
#include "engine/render/post_settings.h"

namespace engine::gl {

class PostPass {
 public:
  PostPass();
  ~PostPass();
  PostPass(const PostPass&) = delete;
  PostPass& operator=(const PostPass&) = delete;

  // Draws `sceneTexture` over the whole of the bound framebuffer, width x height pixels.
  // `frame` seeds the grain: the same frame number gives the same picture.
  void draw(unsigned sceneTexture, int width, int height, const PostSettings& settings, std::uint64_t frame);

 private:
  std::unique_ptr<GlProgram> program_;
  unsigned vao_ = 0;
  int uScene_ = -1, uExposure_ = -1, uShoulder_ = -1, uVignette_ = -1, uGrain_ = -1, uDither_ = -1, uSeed_ = -1,
      uAspect_ = -1;
};

}  // namespace engine::gl
