#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

enum class Space { Self, World };

// The pose of one object: local values are stored, world values are derived through the parents.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }

  vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(vec3 p);
  quat localRotation() const { return localRotation_; }
  void setLocalRotation(quat q);  // normalised on assignment
  vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  void setLocalEulerAngles(vec3 degrees) { setLocalRotation(quatFromEuler(degrees)); }
  vec3 localScale() const { return localScale_; }
  void setLocalScale(vec3 s);

  vec3 position() const;
  void setPosition(vec3 world);
  quat rotation() const;
  void setRotation(quat world);
  vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(vec3 degrees) { setRotation(quatFromEuler(degrees)); }
  void setPositionAndRotation(vec3 position, quat rotation);
  vec3 lossyScale() const;

  vec3 forward() const { return rotation() * kForward; }
  vec3 right() const { return rotation() * kRight; }
  vec3 up() const { return rotation() * kUp; }

  mat4 localMatrix() const;
  mat4 localToWorld() const;
  mat4 worldToLocal() const;
  vec3 transformPoint(vec3 local) const;
  vec3 inverseTransformPoint(vec3 world) const;
  vec3 transformDirection(vec3 local) const { return rotation() * local; }
  vec3 inverseTransformDirection(vec3 world) const { return glm::inverse(rotation()) * world; }

  void translate(vec3 delta, Space space = Space::Self);
  void rotate(vec3 axis, float degrees, Space space = Space::Self);
  void lookAt(vec3 worldPoint, vec3 up = kUp);

  // Increases whenever this pose or an ancestor's changes; colliders compare it to resync.
  std::uint64_t worldVersion() const;
  // The newest version handed out to any transform: unchanged means no pose anywhere changed.
  static std::uint64_t latestVersion();

  // The change log: every transform whose own pose was set since the log was last cleared, once
  // each, in order of first change (a destroyed one leaves a null). Descendants are not listed;
  // a reader walks them. Clearing starts a new epoch, so a reader that finds the epoch moved on
  // since it last cleared knows it missed changes (another world took the log) and must look at
  // everything.
  static const std::vector<Transform*>& changedTransforms();
  static std::uint64_t changeEpoch();
  static void clearChanged();

 private:
  friend class Object;
  void touch();
  Object& owner_;
  vec3 localPosition_{0.0f};
  quat localRotation_{1, 0, 0, 0};
  vec3 localScale_{1.0f};
  std::uint64_t version_ = 0;
  std::uint64_t loggedEpoch_ = 0;  // the change log's epoch when this was last listed
  std::size_t logIndex_ = 0;
};

}  // namespace engine
