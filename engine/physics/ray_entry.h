#pragma once
// Where a ray segment p(t) = origin + t * delta, t in [0, 1], enters a box, sphere or capsule,
// in the shape's own space. Exact, and far cheaper than a general convex cast. A segment that
// starts inside the shape does not enter it: casts pass out of what holds their origin.
#include <optional>

#include <LinearMath/btVector3.h>

namespace engine::detail {

struct RayEntry {
  float t;
  btVector3 normal;  // unit, out of the surface
};

std::optional<RayEntry> rayIntoBox(const btVector3& origin, const btVector3& delta, const btVector3& halfExtents);
std::optional<RayEntry> rayIntoSphere(const btVector3& origin, const btVector3& delta, float radius);
// A capsule around the segment from -halfSegment to +halfSegment on `axis`.
std::optional<RayEntry> rayIntoCapsule(const btVector3& origin, const btVector3& delta, float radius, float halfSegment,
                                       int axis);

}  // namespace engine::detail
