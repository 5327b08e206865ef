#pragma once
// Small clips for the animation tests.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/world.h"

namespace anim_test {

using namespace engine;

// Moves the animated object's x from `from` to `to` over `length` seconds.
inline AnimationClip slide(const std::string& name, float length, float from, float to,
                           WrapMode wrap = WrapMode::Once) {
  AnimationClip c;
  c.name = name;
  c.wrap = wrap;
  c.tracks.push_back({"", {{0, {from, 0, 0}}, {length, {to, 0, 0}}}, {}, {}, {}});
  return c;
}

// Holds the object at x = `x` for `length` seconds.
inline AnimationClip hold(const std::string& name, float length, float x, WrapMode wrap = WrapMode::Once) {
  return slide(name, length, x, x, wrap);
}

inline AnimationClip withEvents(AnimationClip c, std::vector<AnimationEvent> events) {
  c.events = std::move(events);
  return c;
}

// Answers the "step" message, noting the world's game time of every call.
class StepListener : public Component {
  COMPONENT_TYPE(StepListener)
 public:
  std::vector<double> calls;
  void fields(Fields& f) override {
    f.method("step", [this] { calls.push_back(world().time().time); });
  }
};

// A component with one float a clip can drive.
class Fader : public Component {
  COMPONENT_TYPE(Fader)
 public:
  float alpha = 1;
  int notAFloat = 0;
  void fields(Fields& f) override {
    f("alpha", alpha);
    f("notAFloat", notAFloat);
  }
};

// Writes x = 100 every update, which an animation of the same transform must override.
class Pusher : public Component {
  COMPONENT_TYPE(Pusher)
 public:
  void update() override { transform().setLocalPosition({100, 0, 0}); }
};

}  // namespace anim_test
