#pragma once
// A bare world with only the input system, for input tests.
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine::testing {

struct InputWorld {
  static constexpr float kFrame = 1.0f / 60.0f;
  World world;
  InputSystem* input = world.addSystem<InputSystem>();

  void frame(int count = 1) { world.runFrames(count, kFrame); }
  void run(double seconds) { frame(static_cast<int>(seconds / kFrame + 0.5)); }
  const Touch* touch(int fingerId) const { return input->findTouch(fingerId); }
};

}  // namespace engine::testing
