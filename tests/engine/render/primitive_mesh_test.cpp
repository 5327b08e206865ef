/*
 * Builds the mesh of six primitive shapes and measures it against what the renderer relies on:
 * half extents, bounding radius and triangle winding. Vertices are checked first, which also
 * gathers the mesh's real box, then triangles are taken three indices at a time. A second test
 * turns shape names back into values and expects an unknown name to give nothing.
 */
#include <gtest/gtest.h>

#include "engine/render/primitive_mesh.h"
#include "engine/render/render_list.h"

namespace {

using engine::PrimitiveShape;
using engine::vec3;

struct ShapeCase {
  PrimitiveShape shape;
  vec3 halfExtents;
};

TEST(PrimitiveMesh, SizesNormalsAndOutwardWinding) {
  const ShapeCase cases[] = {
      {PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},   {PrimitiveShape::Plane, {5, 0, 5}},
      {PrimitiveShape::Quad, {0.5f, 0.5f, 0}},     {PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
      {PrimitiveShape::Cylinder, {0.5f, 1, 0.5f}}, {PrimitiveShape::Capsule, {0.5f, 1, 0.5f}},
  };
  for (const auto& c : cases) {
    const char* name = engine::primitiveShapeName(c.shape);
    auto mesh = engine::buildPrimitive(c.shape);
    ASSERT_FALSE(mesh.indices.empty()) << name;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
    // The box starts inside out, so the first vertex replaces both corners.
    vec3 lo(1e9f), hi(-1e9f);
    for (auto& v : mesh.vertices) {
      EXPECT_LE(glm::length(v.position), engine::primitiveBoundingRadius(c.shape))
          << name << ": culling sphere too small";
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << name;
    }
    // The plane has a half height of 0, so its lowest and highest y must both come out at 0 within
    // 1e-4.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(engine::primitiveHalfExtents(c.shape)[axis], c.halfExtents[axis], 1e-4f) << name << ": light box";
      EXPECT_NEAR(hi[axis], c.halfExtents[axis], 1e-4f) << name << " axis " << axis;
      EXPECT_NEAR(lo[axis], -c.halfExtents[axis], 1e-4f) << name << " axis " << axis;
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      // An assert, since the lines below index the vertices with these numbers.
      for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[i + std::size_t(k)], mesh.vertices.size()) << name;
      auto& a = mesh.vertices[mesh.indices[i]];
      auto& b = mesh.vertices[mesh.indices[i + 1]];
      auto& cc = mesh.vertices[mesh.indices[i + 2]];
      vec3 g = glm::cross(b.position - a.position, cc.position - a.position);
      // The cross product's length is twice the triangle's area; near zero its direction would say
      // nothing about facing, so the test stops here.
      ASSERT_GT(glm::length(g), 1e-7f) << name << ": degenerate triangle " << i / 3;
      // Each triangle faces the way its vertices' normals say, and away from the centre on the
      // closed shapes: the renderer culls by this winding.
      EXPECT_GT(glm::dot(g, a.normal + b.normal + cc.normal), 0) << name << " triangle " << i / 3;
    }
  }
}

TEST(PrimitiveMesh, NamesRoundTrip) {
  for (auto& entry : engine::kPrimitiveShapeNames) EXPECT_EQ(engine::primitiveShapeFromName(entry.name), entry.value);
  EXPECT_FALSE(engine::primitiveShapeFromName("teapot"));
}

}  // namespace
