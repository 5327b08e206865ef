// Tessellation of the collider shapes into world-space triangles for baking.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/nav/nav_geometry.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 12;  // around a sphere or capsule
constexpr int kHalfRings = 3;  // latitude steps per hemisphere

vec3 toWorld(const mat4& m, vec3 local) { return vec3(m * vec4(local, 1.0f)); }

// Adds triangle (a, b, c) turned so that its normal points away from `inside`; for a convex
// shape that is its outward face. Degenerate triangles are dropped.
void addFacingAway(NavGeometry& g, vec3 a, vec3 b, vec3 c, vec3 inside) {
  vec3 n = glm::cross(b - a, c - a);
  if (glm::length2(n) < 1e-12f) return;
  if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) std::swap(b, c);
  g.addTriangle(g.addVertex(a), g.addVertex(b), g.addVertex(c));
}

void appendBox(const BoxCollider& box, NavGeometry& g) {
  const mat4 m = box.transform().localToWorld();
  vec3 corner[8];
  for (int i = 0; i < 8; ++i) {
    vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
    corner[i] = toWorld(m, box.center + sign * box.size);
  }
  // Corner index bits: 1 = +x, 2 = +y, 4 = +z.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  const vec3 inside = toWorld(m, box.center);
  for (const auto& f : kFaces) {
    addFacingAway(g, corner[f[0]], corner[f[1]], corner[f[2]], inside);
    addFacingAway(g, corner[f[0]], corner[f[2]], corner[f[3]], inside);
  }
}

// A capsule along local y with its caps' centres `halfSpan` above and below the middle; a
// sphere is the capsule with no span. `axis` maps the y-aligned shape onto the collider's axis.
void appendRounded(const Collider& c, float radius, float halfSpan, int axis, NavGeometry& g) {
  const mat4 m = c.transform().localToWorld();
  auto place = [&](float x, float y, float z) {
    vec3 p = axis == 0 ? vec3(y, z, x) : axis == 2 ? vec3(x, z, y) : vec3(x, y, z);
    return toWorld(m, c.center + p);
  };
  // Rings from the bottom pole to the top pole; the two equators are split by the span.
  std::vector<std::pair<float, float>> rings;  // (height, ring radius)
  for (int i = 0; i <= kHalfRings; ++i) {
    float lat = -kPi / 2 + kPi / 2 * float(i) / kHalfRings;
    rings.push_back({radius * std::sin(lat) - halfSpan, radius * std::cos(lat)});
  }
  for (int i = 0; i <= kHalfRings; ++i) {
    float lat = kPi / 2 * float(i) / kHalfRings;
    rings.push_back({radius * std::sin(lat) + halfSpan, radius * std::cos(lat)});
  }
  auto point = [&](std::size_t ring, int seg) {
    float a = 2 * kPi * float(seg % kSegments) / kSegments;
    return place(rings[ring].second * std::cos(a), rings[ring].first, rings[ring].second * std::sin(a));
  };
  const vec3 inside = toWorld(m, c.center);
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (int s = 0; s < kSegments; ++s) {
      vec3 a = point(r, s), b = point(r, s + 1), cc = point(r + 1, s + 1), d = point(r + 1, s);
      addFacingAway(g, a, b, cc, inside);
      addFacingAway(g, a, cc, d, inside);
    }
}

void appendMesh(const MeshCollider& mesh, NavGeometry& g) {
  const mat4 m = mesh.transform().localToWorld();
  const int n = int(mesh.vertices.size());
  for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    int ia = mesh.triangles[i], ib = mesh.triangles[i + 1], ic = mesh.triangles[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    vec3 a = toWorld(m, mesh.center + mesh.vertices[std::size_t(ia)]);
    vec3 b = toWorld(m, mesh.center + mesh.vertices[std::size_t(ib)]);
    vec3 c = toWorld(m, mesh.center + mesh.vertices[std::size_t(ic)]);
    vec3 below = (a + b + c) / 3.0f - kUp;
    addFacingAway(g, a, b, c, below);
  }
}

}  // namespace

void appendColliderTriangles(const Collider& collider, NavGeometry& out) {
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    appendBox(*box, out);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    appendRounded(*sphere, sphere->radius, 0.0f, 1, out);
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    float halfSpan = std::max(0.0f, capsule->height / 2 - capsule->radius);
    appendRounded(*capsule, capsule->radius, halfSpan, capsule->direction, out);
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    appendMesh(*mesh, out);
  }
}

}  // namespace engine
