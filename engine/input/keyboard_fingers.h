#pragma once
// Turns the keyboard (and a right-mouse drag) into the fingers a phone player would use, so the
// touch controls need no desktop special case:
// - the move keys hold a finger on the move joystick's zone: it lands on the zone centre, then
//   sits at centre + direction × half the zone size (each axis at full deflection);
// - the look keys and the right-mouse drag hold a finger on the look zone and slide it; when it
//   would leave the zone it jumps back to the centre, still reporting the slide as its movement;
// - the jump key double-taps the joystick: a finger already on it lifts for a moment, then one
//   lands on the centre with a tap count of 2 and stays a moment, as a thumb's double tap would.
// Plain code: the input system runs it once a frame, tests drive it directly.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/finger_event.h"

namespace engine {

class KeyboardFingers {
 public:
  // Ids the synthetic fingers use, far above what a touch screen hands out.
  static constexpr int kStickFinger = 100;
  static constexpr int kLookFinger = 101;
  static constexpr bool isKeyboardFinger(int id) { return id == kStickFinger || id == kLookFinger; }
  // How fast the look keys slide the look finger.
  static constexpr float kLookKeySpeed = 360.0f;  // pixels per second
  // The jump's lift and hold, in real seconds: each spans at least one physics step (0.02 s),
  // so the movement controller sees the joystick free and then double-tapped.
  static constexpr float kJumpLift = 0.05f;
  static constexpr float kJumpHold = 0.1f;

  struct Frame {
    vec2 stickDirection{0.0f};      // from the held move keys, each axis -1..1
    vec2 lookDirection{0.0f};       // from the held look keys
    bool jump = false;              // the jump key went down this frame
    bool lookDragHeld = false;      // right mouse button down, or the pointer captured
    vec2 lookDrag{0.0f};            // mouse movement with it held since last frame, pixels
    float deltaTime = 0;            // real seconds
    std::optional<Rect> stickZone;  // the move joystick's screen zone, if one is registered
    std::optional<Rect> lookZone;   // the look pad's screen zone
  };

  // Appends this frame's finger events to `out`.
  void update(const Frame& frame, std::vector<FingerEvent>& out);

  bool stickFingerDown() const { return stickDown_; }
  bool lookFingerDown() const { return lookDown_; }

 private:
  void updateJump(const Frame& frame);
  void updateStick(const Frame& frame, std::vector<FingerEvent>& out);
  void updateLook(const Frame& frame, std::vector<FingerEvent>& out);

  enum class Jump { None, Lifting, Holding };
  Jump jump_ = Jump::None;
  float jumpLeft_ = 0;  // seconds left of the lift or the hold
  bool stickDown_ = false;
  vec2 stickAt_{0.0f};
  bool lookDown_ = false;
  vec2 lookOffset_{0.0f};  // from the look zone's centre
  vec2 lookAt_{0.0f};
};

}  // namespace engine
