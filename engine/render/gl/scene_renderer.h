#pragma once
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_list.h"

namespace engine::gl {

// Draws a frame's RenderList into the bound framebuffer.
class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);

  void draw(const RenderList& list, int width, int height);

 private:
  struct Uniforms {
    GLint model, normalMatrix, viewProjection;
    GLint color, emission, lit, textured, texture;
    GLint ambient, directionalDirection, directionalRadiance;
    GLint pointCount, pointPositionRange, pointRadiance;
    GLint cameraPosition, fogEnabled, fogColor, fogStart, fogEnd;
  };
  void setFrameUniforms(const RenderList& list);
  void drawItem(const DrawItem& item);

  TextureCache& textures_;
  GlProgram program_;
  PrimitiveMeshes meshes_;
  Uniforms u_{};
};

}  // namespace engine::gl
