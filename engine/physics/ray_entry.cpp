#include "engine/physics/ray_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

std::optional<RayEntry> rayIntoBox(const btVector3& o, const btVector3& d, const btVector3& h) {
  float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
  int axis = -1;
  float side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > h[i]) return std::nullopt;  // parallel to this slab and outside it
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
      side = d[i] > 0 ? -1.0f : 1.0f;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  if (axis < 0 || enter < 0 || enter > 1) return std::nullopt;  // inside, behind, or short of it
  btVector3 n(0, 0, 0);
  n[axis] = side;
  return RayEntry{enter, n};
}

std::optional<RayEntry> rayIntoSphere(const btVector3& o, const btVector3& d, float r) {
  float c = o.length2() - r * r;
  if (c < 0) return std::nullopt;
  float a = d.length2(), b = o.dot(d);
  float disc = b * b - a * c;
  if (a < 1e-24f || b >= 0 || disc < 0) return std::nullopt;  // moving away, or missing
  float t = (-b - std::sqrt(disc)) / a;
  if (t > 1) return std::nullopt;
  return RayEntry{t, (o + d * t) / r};
}

std::optional<RayEntry> rayIntoCapsule(const btVector3& o, const btVector3& d, float r, float halfSegment, int axis) {
  // Inside when nearer than r to the inner segment.
  btVector3 nearest(0, 0, 0);
  nearest[axis] = std::clamp(o[axis], -halfSegment, halfSegment);
  if ((o - nearest).length2() < r * r) return std::nullopt;

  std::optional<RayEntry> best;
  auto keep = [&](std::optional<RayEntry> e) {
    if (e && (!best || e->t < best->t)) best = e;
  };
  // The side of the cylinder, where it lies between the caps.
  btVector3 oc = o, dc = d;
  oc[axis] = 0;
  dc[axis] = 0;
  if (auto side = rayIntoSphere(oc, dc, r); side && std::abs(o[axis] + d[axis] * side->t) <= halfSegment) keep(side);
  // The two caps.
  for (float end : {-halfSegment, halfSegment}) {
    btVector3 shift(0, 0, 0);
    shift[axis] = end;
    keep(rayIntoSphere(o - shift, d, r));
  }
  return best;
}

}  // namespace engine::detail
