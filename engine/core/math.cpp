/*
 * Converts between Euler degrees, quaternions and directions, and moves floats and vectors towards
 * targets in limited steps. quatFromEuler and eulerFromQuat have to agree on the yaw, pitch, roll
 * order, because the second reads its angles from the matrix cells that this product fills.
 * Arguments of asin and acos are clamped first, since rounding can push them just past 1 and give
 * NaN.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

quat angleAxis(float degrees, vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

quat quatFromEuler(vec3 d) { return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward); }

static float positiveDegrees(float radians) {
  float d = glm::degrees(radians);
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative such as -0.000001 rounds to 360 itself; this brings it back to
  // 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

vec3 eulerFromQuat(const quat& qIn) {
  // Decomposes R = Ry(yaw) * Rx(pitch) * Rz(roll).
  quat q = glm::normalize(qIn);
  glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  float sinPitch = -m[2][1];
  sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll share one axis, put it all in yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {positiveDegrees(pitch), positiveDegrees(yaw), positiveDegrees(roll)};
}

// 270 becomes -90, and -180 becomes 180, so each direction has one value.
float wrapAngle(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

quat lookRotation(vec3 forward, vec3 up) {
  if (glm::length2(forward) < 1e-12f) return quat(1, 0, 0, 0);
  vec3 f = glm::normalize(forward);
  vec3 r = glm::cross(up, f);
  if (glm::length2(r) < 1e-12f) {
    // Forward is parallel to up: pick any right axis.
    r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
  }
  r = glm::normalize(r);
  // f and r are perpendicular unit vectors, so u has unit length already; it replaces the given
  // up, which may lean towards forward.
  vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

vec3 rotateTowards(vec3 from, vec3 to, float maxRadians) {
  float lenFrom = glm::length(from);
  float lenTo = glm::length(to);
  if (lenFrom < 1e-9f || lenTo < 1e-9f) return from;
  vec3 a = from / lenFrom, b = to / lenTo;
  float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  float angle = std::acos(cosAngle);
  if (angle <= maxRadians) return b * lenFrom;
  vec3 axis = glm::cross(a, b);
  // Opposite vectors have a zero cross product, so any axis perpendicular to a will do. A nearly
  // vertical a uses kRight, because its cross with kUp would vanish too.
  if (glm::length2(axis) < 1e-12f) axis = std::abs(a.y) < 0.9f ? glm::cross(a, kUp) : glm::cross(a, kRight);
  quat rot = glm::angleAxis(maxRadians, glm::normalize(axis));
  return rot * a * lenFrom;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace engine
