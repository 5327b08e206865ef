#pragma once
#include <array>
#include <memory>

#include <epoxy/gl.h>

#include "engine/render/primitive_mesh.h"

namespace engine::gl {

// One mesh's vertices and indices on the GPU. Attributes: 0 position, 1 normal, 2 uv, 3 colour,
// 4 pattern layer.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  void bind() const { glBindVertexArray(vao_); }
  void draw() const { glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr); }

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLsizei count_ = 0;
};

// Every built-in shape, uploaded once.
class PrimitiveMeshes {
 public:
  PrimitiveMeshes();
  const GlMesh& get(PrimitiveShape shape) const { return *meshes_[static_cast<std::size_t>(shape)]; }

 private:
  std::array<std::unique_ptr<GlMesh>, kPrimitiveShapeNames.size()> meshes_;
};

}  // namespace engine::gl
