/*
 * Samples key lists through one shared template; the public overloads differ only in how they
 * blend two neighbouring values.
 */
#include "engine/anim/keyframe_sampling.h"

#include <algorithm>

namespace engine {

namespace {

// The key pair around `time` and the blend factor between them. Keys are in time order.
template <class Key, class Blend>
auto sample(const std::vector<Key>& keys, float time, Blend blend) {
  if (keys.empty()) return Key{}.value;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than time; the returns above ensure that it and the key
  // before it exist. With keys at 0 and 2, time 0.5 gives f = 0.25. Where inner keys share this
  // exact time, the last of them is used.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  auto before = after - 1;
  float span = after->time - before->time;
  float f = span > 0 ? (time - before->time) / span : 1.0f;
  return blend(before->value, after->value, f);
}

}  // namespace

vec3 sampleKeys(const std::vector<Vec3Key>& keys, float time) {
  return sample(keys, time, [](vec3 a, vec3 b, float f) { return glm::mix(a, b, f); });
}

float sampleKeys(const std::vector<FloatKey>& keys, float time) {
  return sample(keys, time, [](float a, float b, float f) { return a + (b - a) * f; });
}

quat sampleKeys(const std::vector<QuatKey>& keys, float time) {
  return sample(keys, time, [](quat a, quat b, float f) { return glm::normalize(glm::slerp(a, b, f)); });
}

}  // namespace engine
