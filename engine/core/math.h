#pragma once
// Vector maths for the whole engine: glm types plus the angle conventions the game relies on.
//
// Axes: x right, y up, z forward. Euler angles are in degrees: pitch about x (positive looks
// down), yaw about y (positive turns clockwise seen from above), roll about z. A rotation from
// Euler angles applies roll first, then pitch, then yaw.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

namespace engine {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, 1};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Screen or texture rectangle: x, y of a corner and the size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
  bool contains(vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

quat quatFromEuler(vec3 degrees);
// Angles in [0, 360), the same triple quatFromEuler turns back into the rotation.
vec3 eulerFromQuat(const quat& q);
// An angle in degrees folded into (-180, 180].
float wrapAngle(float degrees);
quat angleAxis(float degrees, vec3 axis);
// Rotation whose forward (z) is `forward` and whose up is as close to `up` as possible.
quat lookRotation(vec3 forward, vec3 up = kUp);
// Turns `from` towards `to` by at most maxRadians, keeping the length of `from`.
vec3 rotateTowards(vec3 from, vec3 to, float maxRadians);
float moveTowards(float current, float target, float maxDelta);
float clamp01(float v);
float lerp(float a, float b, float t);

}  // namespace engine
