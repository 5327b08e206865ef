#pragma once
// The triangle soup a navigation mesh is baked from, in world space.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Scene;

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices per triangle
  int sourceCount = 0;          // colliders that contributed

  int vertexCount() const { return int(vertices.size() / 3); }
  int triangleCount() const { return int(triangles.size() / 3); }
  bool empty() const { return triangles.empty(); }
  void bounds(float* bmin, float* bmax) const;

  int addVertex(vec3 v);
  void addTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

// Appends the collider's surface. Convex shapes face outwards; mesh triangles are turned to face
// up so a floor authored with either winding is walkable.
void appendColliderTriangles(const Collider& collider, NavGeometry& out);

// The colliders that make up the level: enabled, solid, on an active object in `layerMask`, and
// not part of something that moves (a rigid body, a character controller, an agent, an obstacle,
// on the object itself or above it).
bool bakesIntoNavMesh(const Collider& collider, int layerMask);
NavGeometry collectStaticGeometry(const Scene& scene, int layerMask);

}  // namespace engine
