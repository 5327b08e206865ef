#include "engine/render/primitive_mesh.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Low: a software rasteriser shades and bins every triangle on one thread, and the house's
// spheres (bulbs, knobs, heads) were most of its triangles at 24 x 16.
constexpr int kSegments = 12;  // around the y axis
constexpr int kRings = 8;      // pole to pole on a sphere

struct MeshBuilder {
  MeshData mesh;

  std::uint32_t vertex(vec3 p, vec3 n, vec2 uv) {
    mesh.vertices.push_back({p, n, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A flat rectangle of w x h segments spanned by `u` and `v` around `centre`.
  void grid(vec3 centre, vec3 u, vec3 v, vec3 normal, int w, int h) {
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= h; ++j)
      for (int i = 0; i <= w; ++i) {
        float s = float(i) / float(w), t = float(j) / float(h);
        vertex(centre + (s - 0.5f) * u + (t - 0.5f) * v, normal, {s, t});
      }
    auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (w + 1) + i); };
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  }

  // A surface of revolution about y: each ring is a polar angle theta (0 = top) on a sphere of
  // radius 0.5 moved up or down by yOffset. Rings on a pole collapse to a point.
  struct Ring {
    float theta;
    float yOffset;
  };
  void lathe(const std::vector<Ring>& rings) {
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const int columns = kSegments + 1;  // the seam is doubled so the texture wraps cleanly
    for (std::size_t r = 0; r < rings.size(); ++r) {
      float st = std::sin(rings[r].theta), ct = std::cos(rings[r].theta);
      for (int s = 0; s <= kSegments; ++s) {
        float phi = 2 * kPi * float(s) / float(kSegments);
        vec3 n{st * std::cos(phi), ct, st * std::sin(phi)};
        float v = 1.0f - float(r) / float(rings.size() - 1);
        vertex(0.5f * n + vec3(0, rings[r].yOffset, 0), n, {float(s) / float(kSegments), v});
      }
    }
    auto at = [&](std::size_t r, int s) { return first + static_cast<std::uint32_t>(r * columns + std::size_t(s)); };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
      bool topPole = std::sin(rings[r].theta) < 1e-6f;
      bool bottomPole = std::sin(rings[r + 1].theta) < 1e-6f;
      for (int s = 0; s < kSegments; ++s) {
        if (!topPole) triangle(at(r, s), at(r, s + 1), at(r + 1, s + 1));
        if (!bottomPole) triangle(at(r, s), at(r + 1, s + 1), at(r + 1, s));
      }
    }
  }

  // A flat disc at height y facing `normalY` (+1 up, -1 down).
  void disc(float y, float normalY) {
    vec3 n{0, normalY, 0};
    std::uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= kSegments; ++s) {
      float phi = 2 * kPi * float(s) / float(kSegments);
      float c = std::cos(phi), sn = std::sin(phi);
      vertex({0.5f * c, y, 0.5f * sn}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (std::uint32_t s = 0; s < std::uint32_t(kSegments); ++s) triangle(centre, first + s, first + s + 1);
  }

  // Generators only choose which corners make a triangle; the corner order is settled here from
  // the vertex normals, so every shape keeps the same outward winding.
  MeshData finish() {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      vec3 geometric = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::dot(geometric, a.normal + b.normal + c.normal) < 0) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return std::move(mesh);
  }
};

MeshData box() {
  MeshBuilder b;
  const vec3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      vec3 n = axes[axis] * sign;
      vec3 u = axes[(axis + 1) % 3];
      vec3 v = glm::cross(n, u);
      b.grid(0.5f * n, u, v, n, 1, 1);
    }
  return b.finish();
}

MeshData plane() {
  MeshBuilder b;
  b.grid({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, kUp, 10, 10);
  return b.finish();
}

MeshData quad() {
  MeshBuilder b;
  b.grid({0, 0, 0}, kRight, kUp, -kForward, 1, 1);
  return b.finish();
}

std::vector<MeshBuilder::Ring> hemisphereRings(bool upper, float yOffset) {
  std::vector<MeshBuilder::Ring> rings;
  const int half = kRings / 2;
  for (int r = 0; r <= half; ++r) {
    float t = float(upper ? r : r + half) / float(kRings);
    rings.push_back({kPi * t, yOffset});
  }
  return rings;
}

MeshData sphere() {
  MeshBuilder b;
  std::vector<MeshBuilder::Ring> rings;
  for (int r = 0; r <= kRings; ++r) rings.push_back({kPi * float(r) / float(kRings), 0});
  b.lathe(rings);
  return b.finish();
}

MeshData capsule() {
  // Two half spheres joined at their equators; the band between them is the straight body.
  MeshBuilder b;
  auto rings = hemisphereRings(true, 0.5f);
  auto lower = hemisphereRings(false, -0.5f);
  rings.insert(rings.end(), lower.begin(), lower.end());
  b.lathe(rings);
  return b.finish();
}

MeshData cylinder() {
  MeshBuilder b;
  // The side is a lathe of two equator rings pulled apart to the caps.
  b.lathe({{kPi / 2, 1.0f}, {kPi / 2, -1.0f}});
  b.disc(1.0f, 1.0f);
  b.disc(-1.0f, -1.0f);
  return b.finish();
}

}  // namespace

const char* primitiveShapeName(PrimitiveShape shape) {
  for (auto& entry : kPrimitiveShapeNames)
    if (entry.value == shape) return entry.name;
  return "box";
}

std::optional<PrimitiveShape> primitiveShapeFromName(std::string_view name) {
  for (auto& entry : kPrimitiveShapeNames)
    if (name == entry.name) return entry.value;
  return std::nullopt;
}

MeshData buildPrimitive(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
      return box();
    case PrimitiveShape::Plane:
      return plane();
    case PrimitiveShape::Cylinder:
      return cylinder();
    case PrimitiveShape::Sphere:
      return sphere();
    case PrimitiveShape::Capsule:
      return capsule();
    case PrimitiveShape::Quad:
      return quad();
  }
  return box();
}

}  // namespace engine
