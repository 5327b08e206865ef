#pragma once
// The on-screen thumb joystick (lower left). It latches one finger, turns the finger's offset
// into a value in -1..1 per axis, counts taps for the double-tap jump, and starts and stops the
// footstep and head-bob feedback on the "Main Camera".
//
// Two modes: joystick mode, where the knob image follows the finger inside a boundary square
// around its rest square, and pad mode (`touchPad`), where the value is the finger's offset from
// where it touched down inside `touchZone`.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/touch.h"

namespace engine {
class Image;
}

namespace game {

struct Boundary {
  engine::vec2 min{0.0f};
  engine::vec2 max{0.0f};
};

class Joystick final : public engine::Component {
  COMPONENT_TYPE(Joystick)

 public:
  // Length of a tap window, shared by every pad.
  static constexpr float tapTimeDelta = 0.3f;

  bool touchPad = false;
  engine::Rect touchZone;
  engine::vec2 deadZone{0.0f};
  bool normalize = false;
  engine::vec2 position{0.0f};
  int tapCount = 0;
  int lastFingerId = -1;
  float tapTimeWindow = 0;
  engine::vec2 fingerDownPos{0.0f};
  float fingerDownTime = 0;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> joystickRing;
  engine::Rect defaultRect;
  Boundary guiBoundary;
  engine::vec2 guiTouchOffset{0.0f};
  engine::vec2 guiCenter{0.0f};
  bool havestopped = false;
  engine::Ref<engine::Object> footstepScriptHolder;

  // Every pad of the scene, collected on the first update.
  std::vector<engine::Ref<Joystick>> joysticks;
  bool enumeratedJoysticks = false;

  bool IsFingerDown() const { return lastFingerId != -1; }
  void ResetJoystick();
  // Another pad latched `fingerId`: if it is ours, let it go.
  void LatchedFinger(int fingerId);

  // Lower-left corner of the knob on screen (pixels, bottom-left origin).
  engine::vec2 knobPosition() const { return knob_; }

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  // The rest square, the boundary and the touch zone for a screen of that size.
  void layOut(engine::vec2 screen);
  void latch(const engine::Touch& touch);
  void followFinger(const engine::Touch& touch);
  void applyDeadZone();
  void placeKnob(engine::vec2 corner);
  void walkFeedback();

  engine::vec2 knob_{0.0f};
  engine::vec2 laidOutFor_{0.0f};
};

}  // namespace game
