#pragma once

namespace engine {

class InputSystem;
class World;

// Something that feeds the input system: an input script, the SDL event loop, a test.
// poll runs at the start of every frame, before the frame's touches are worked out.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void poll(World& world, InputSystem& input) = 0;
};

}  // namespace engine
