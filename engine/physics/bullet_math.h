#pragma once
// glm <-> Bullet conversions (Bullet is built with single precision here).
#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::detail {

inline btVector3 bt(vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform bt(vec3 position, quat rotation) { return btTransform(bt(rotation), bt(position)); }
inline vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline quat toQuat(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine::detail
