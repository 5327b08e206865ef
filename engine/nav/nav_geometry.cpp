/*
 * Gathers the level's collision surfaces into one world-space vertex and index list for baking.
 * collectStaticGeometry() walks the scene's active objects, lets bakesIntoNavMesh() drop what is
 * disabled, triggering, off the layer mask or moving, and has appendColliderTriangles() add the
 * rest to a shared NavGeometry.
 */
#include "engine/nav/nav_geometry.h"

#include <algorithm>
#include <limits>

#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace engine {

// The box starts inside out, so the first vertex replaces both ends; with no vertices it stays
// that way, min above max.
void NavGeometry::bounds(float* bmin, float* bmax) const {
  for (int k = 0; k < 3; ++k) {
    bmin[k] = std::numeric_limits<float>::max();
    bmax[k] = std::numeric_limits<float>::lowest();
  }
  for (std::size_t i = 0; i < vertices.size(); i += 3)
    for (std::size_t k = 0; k < 3; ++k) {
      bmin[k] = std::min(bmin[k], vertices[i + k]);
      bmax[k] = std::max(bmax[k], vertices[i + k]);
    }
}

int NavGeometry::addVertex(vec3 v) {
  vertices.insert(vertices.end(), {v.x, v.y, v.z});
  return vertexCount() - 1;
}

namespace {

// Type names of components whose object (and everything under it) moves, so never bakes.
constexpr const char* kMovingOwners[] = {"Rigidbody", "CharacterController", "NavMeshAgent", "NavMeshObstacle"};

bool partOfSomethingMoving(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    for (const char* type : kMovingOwners)
      if (o->getComponent(type)) return true;
  return false;
}

}  // namespace

bool bakesIntoNavMesh(const Collider& collider, int layerMask) {
  if (!collider.isActiveAndEnabled() || collider.isTrigger) return false;
  const Object& o = collider.object();
  // Layer 3 tests bit 8. The layer must lie in 0 to 31, as a wider shift is undefined.
  if ((static_cast<unsigned>(layerMask) & (1u << o.layer())) == 0) return false;
  return !partOfSomethingMoving(o);
}

NavGeometry collectStaticGeometry(const Scene& scene, int layerMask) {
  NavGeometry g;
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (Collider* collider : object->getComponents<Collider>()) {
      if (!bakesIntoNavMesh(*collider, layerMask)) continue;
      int before = g.triangleCount();
      appendColliderTriangles(*collider, g);
      // A collider that yielded no triangles, such as one whose faces were all degenerate, is not
      // counted.
      if (g.triangleCount() > before) ++g.sourceCount;
    }
  }
  return g;
}

}  // namespace engine
