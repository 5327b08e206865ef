/*
 * Stores local poses and derives world poses by walking up the parents on each call, with nothing
 * cached. The pose setters end in touch(), which takes a fresh version from one process-wide
 * counter and lists the transform in a change log shared by all worlds. Readers compare versions
 * or walk the log; clearing it starts a new epoch, which makes every earlier listing stale without
 * visiting the transforms.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace engine {

static std::uint64_t transformClock = 0;

namespace {
struct ChangeLog {
  std::vector<Transform*> entries;
  // Starts at 1 because a new transform's loggedEpoch_ is 0, meaning not listed yet.
  std::uint64_t epoch = 1;
};
// Never destroyed: transforms of static-lifetime worlds may outlive any static here.
ChangeLog& changeLog() {
  static ChangeLog* log = new ChangeLog;
  return *log;
}
// With no reader clearing it (a world without physics), the log starts over rather than grow;
// a reader then sees the new epoch and looks at everything.
constexpr std::size_t kMaxLogged = std::size_t(1) << 16;
}  // namespace

Transform::~Transform() {
  ChangeLog& log = changeLog();
  // logIndex_ means something only within its own epoch. The slot is nulled, not erased, so the
  // other transforms' indices stay right.
  if (loggedEpoch_ == log.epoch) log.entries[logIndex_] = nullptr;
}

void Transform::touch() {
  version_ = ++transformClock;
  ChangeLog& log = changeLog();
  if (loggedEpoch_ == log.epoch) return;
  // Must come before the epoch is copied below, or this transform would record the old epoch and
  // be listed again on its next change.
  if (log.entries.size() >= kMaxLogged) clearChanged();
  loggedEpoch_ = log.epoch;
  logIndex_ = log.entries.size();
  log.entries.push_back(this);
}

const std::vector<Transform*>& Transform::changedTransforms() { return changeLog().entries; }
std::uint64_t Transform::changeEpoch() { return changeLog().epoch; }

void Transform::clearChanged() {
  ChangeLog& log = changeLog();
  log.entries.clear();
  ++log.epoch;
}

std::uint64_t Transform::latestVersion() { return transformClock; }

void Transform::setLocalPosition(vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(quat q) {
  float len2 = glm::length2(glm::vec4(q.x, q.y, q.z, q.w));
  // A quaternion shorter than about 1e-10 has no usable direction and becomes the identity instead
  // of dividing by almost zero.
  localRotation_ = len2 > 1e-20f ? glm::normalize(q) : quat(1, 0, 0, 0);
  touch();
}

void Transform::setLocalScale(vec3 s) {
  localScale_ = s;
  touch();
}

mat4 Transform::localMatrix() const {
  // Applied to a point from right to left: scale, then rotation, then translation.
  mat4 m = glm::translate(mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

mat4 Transform::localToWorld() const {
  mat4 m = localMatrix();
  for (Object* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

vec3 Transform::position() const {
  Object* parent = owner_.parent();
  if (!parent) return localPosition_;
  return parent->transform().transformPoint(localPosition_);
}

void Transform::setPosition(vec3 world) {
  Object* parent = owner_.parent();
  setLocalPosition(parent ? parent->transform().inverseTransformPoint(world) : world);
}

quat Transform::rotation() const {
  quat q = localRotation_;
  for (Object* p = owner_.parent(); p; p = p->parent()) q = p->transform().localRotation_ * q;
  return q;
}

void Transform::setRotation(quat world) {
  Object* parent = owner_.parent();
  // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
  setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

void Transform::setPositionAndRotation(vec3 p, quat q) {
  setPosition(p);
  setRotation(q);
}

vec3 Transform::lossyScale() const {
  vec3 s = localScale_;
  // A per-axis product that ignores rotations, so it is exact only where no rotation mixes unequal
  // scales.
  for (Object* p = owner_.parent(); p; p = p->parent()) s *= p->transform().localScale_;
  return s;
}

vec3 Transform::transformPoint(vec3 local) const { return vec3(localToWorld() * vec4(local, 1.0f)); }

vec3 Transform::inverseTransformPoint(vec3 world) const { return vec3(worldToLocal() * vec4(world, 1.0f)); }

void Transform::translate(vec3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(vec3 axis, float degrees, Space space) {
  quat r = angleAxis(degrees, axis);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::lookAt(vec3 worldPoint, vec3 up) {
  vec3 dir = worldPoint - position();
  // Closer than 1e-6 units there is no direction to face, so the rotation is kept.
  if (glm::length2(dir) < 1e-12f) return;
  setRotation(lookRotation(dir, up));
}

std::uint64_t Transform::worldVersion() const {
  std::uint64_t v = version_;
  // Versions come from one counter, so the maximum is the latest change in the chain: own 5 and
  // parent 9 give 9, and a later own change gives at least 10.
  for (Object* p = owner_.parent(); p; p = p->parent()) v = std::max(v, p->transform().version_);
  return v;
}

}  // namespace engine
