#pragma once
// Keyframed clips: scene data that the clip players sample. A clip animates LOCAL poses of its
// owner or of named descendants, float fields of components, and calls methods at set times.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a clip does when its time runs past either end.
enum class WrapMode {
  Once,          // stops at the end, holding the last sampled pose
  Loop,          // starts over
  PingPong,      // runs back and forth
  ClampForever,  // holds the end pose and keeps "playing"
};

struct Vec3Key {
  float time = 0;
  vec3 value{0.0f};
};

struct QuatKey {
  float time = 0;
  quat value{1, 0, 0, 0};
};

struct FloatKey {
  float time = 0;
  float value = 0;
};

// Local transform channels of one object. `target` is a path below the animated object
// ("Hinge/Leaf"); empty means the object itself. Rotation is keyed either as Euler degrees
// (interpolated per angle, so a 360° spin works) or as quaternions (slerped), not both.
struct TransformTrack {
  std::string target;
  std::vector<Vec3Key> position;
  std::vector<Vec3Key> euler;
  std::vector<QuatKey> rotation;
  std::vector<Vec3Key> scale;
};

// A float field of a component, reached through its field list ("Image.alpha").
struct PropertyTrack {
  std::string target;
  std::string component;
  std::string field;
  std::vector<FloatKey> keys;
};

// Calls `method` on every component of the animated object when the clip's time passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string method;
};

struct AnimationClip {
  std::string name;
  float length = -1;  // below 0: the time of the last key or event
  WrapMode wrap = WrapMode::Once;
  std::vector<TransformTrack> tracks;
  std::vector<PropertyTrack> properties;
  std::vector<AnimationEvent> events;

  float duration() const;
};

const char* wrapModeName(WrapMode mode);

}  // namespace engine
