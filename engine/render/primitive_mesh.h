#pragma once
// The built-in shapes every renderer draws: generated once, in object space, at unit size.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Sizes: box 1 x 1 x 1; plane 10 x 10 on xz facing up; quad 1 x 1 on xy facing -z (towards a
// camera that looks along +z); cylinder and capsule 2 high with radius 0.5 along y; sphere
// radius 0.5. All centred on the origin.
enum class PrimitiveShape { Box, Plane, Cylinder, Sphere, Capsule, Quad };

struct PrimitiveShapeName {
  PrimitiveShape value;
  const char* name;
};
inline constexpr std::array<PrimitiveShapeName, 6> kPrimitiveShapeNames{{
    {PrimitiveShape::Box, "box"},
    {PrimitiveShape::Plane, "plane"},
    {PrimitiveShape::Cylinder, "cylinder"},
    {PrimitiveShape::Sphere, "sphere"},
    {PrimitiveShape::Capsule, "capsule"},
    {PrimitiveShape::Quad, "quad"},
}};

const char* primitiveShapeName(PrimitiveShape shape);
std::optional<PrimitiveShape> primitiveShapeFromName(std::string_view name);

struct MeshVertex {
  vec3 position;
  vec3 normal;
  vec2 uv;
  // Linear colour that multiplies the material's: white on the shapes, each piece's own in
  // merged geometry.
  vec3 color{1.0f};
  // The surface pattern (its number in SurfacePattern; 0 is plain white) of merged geometry.
  float patternLayer = 0.0f;
};

// Triangles list their corners so that cross(b - a, c - a) points out of the surface.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

MeshData buildPrimitive(PrimitiveShape shape);

}  // namespace engine
