#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/lit_shader.h"
#include "engine/render/gl/pattern_textures.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_list.h"

namespace engine::gl {

// Draws a frame's RenderList into the bound framebuffer.
class SceneRenderer {
 public:
  explicit SceneRenderer(TextureCache& textures);

  // shadowMapSize: the quality level's cube map side.
  void draw(const RenderList& list, int width, int height, int shadowMapSize);
  const ShadowMaps& shadows() const { return shadows_; }

 private:
  struct Uniforms {
    GLint model, normalMatrix, viewProjection;
    GLint color, emission, texture;
    GLint ambient, ambientGround, directionalDirection, directionalRadiance;
    GLint pointPositionRange, pointRadiance, pointClipMin, pointClipMax, pointOutdoor;
    GLint shadow0, shadow1, shadowDepth;
    GLint roomCount, roomMin, roomMax;
    GLint cameraPosition, fogColor, fogStart, fogEnd;
    GLint patterns, patternLayer, patternGain, patternUv, objectScale, tileSize;
  };
  struct Variant {
    std::unique_ptr<GlProgram> program;
    Uniforms u{};
    std::uint64_t frameUniformsSet = 0;  // the frame whose shared values it holds
  };
  Variant& use(const LitShaderKey& key);
  void setFrameUniforms(const Uniforms& u);
  void drawItem(const DrawItem& item);
  // The GPU copy of a batch, uploaded again when the batch was remade.
  const GlMesh& batchMesh(const StaticBatch& batch);
  void dropUnusedBatchMeshes();

  TextureCache& textures_;
  PrimitiveMeshes meshes_;
  ShadowMaps shadows_;
  PatternTextures patterns_;
  struct BatchMesh {
    std::uint64_t revision = 0;
    std::uint64_t usedFrame = 0;
    std::unique_ptr<GlMesh> mesh;
  };
  std::map<std::uint64_t, BatchMesh> batchMeshes_;
  std::map<int, Variant> variants_;
  Variant* current_ = nullptr;
  const RenderList* list_ = nullptr;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
