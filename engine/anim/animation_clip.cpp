/*
 * Works out how long a clip runs and gives its wrap modes their names.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key>
float lastTime(const std::vector<Key>& keys) {
  // Reads only the last key, so keys must be in time order.
  return keys.empty() ? 0.0f : keys.back().time;
}
}  // namespace

float AnimationClip::duration() const {
  // A set length wins, even 0 or one shorter than the keys.
  if (length >= 0) return length;
  float end = 0;
  for (auto& t : tracks)
    end = std::max({end, lastTime(t.position), lastTime(t.euler), lastTime(t.rotation), lastTime(t.scale)});
  for (auto& p : properties) end = std::max(end, lastTime(p.keys));
  // Events may be in any order: keys ending at 1.5 and an event at 2 give 2.
  for (auto& e : events) end = std::max(end, e.time);
  return end;
}

const char* wrapModeName(WrapMode mode) {
  switch (mode) {
    case WrapMode::Once:
      return "once";
    case WrapMode::Loop:
      return "loop";
    case WrapMode::PingPong:
      return "pingpong";
    case WrapMode::ClampForever:
      return "clampforever";
  }
  return "once";
}

}  // namespace engine
