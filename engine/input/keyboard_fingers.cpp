/*
 * Drives two synthetic fingers from the held directions, the look drag and the jump key. update
 * runs the jump timer first, because its state decides whether the stick finger lifts or lands in
 * that same frame. A finger spends its first wanted frame on landing and can move from the next.
 * When it is no longer wanted, or its zone is gone, it is lifted where it last was.
 */
#include "engine/input/keyboard_fingers.h"

namespace engine {

namespace {
vec2 centreOf(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
vec2 halfSizeOf(const Rect& r) { return {r.width * 0.5f, r.height * 0.5f}; }
}  // namespace

void KeyboardFingers::update(const Frame& frame, std::vector<FingerEvent>& out) {
  updateJump(frame);
  updateStick(frame, out);
  updateLook(frame, out);
}

void KeyboardFingers::updateJump(const Frame& frame) {
  if (!frame.stickZone) {
    jump_ = Jump::None;
    return;
  }
  if (frame.jump && jump_ == Jump::None) {
    // A free joystick is tapped at once; a held one is let go first.
    jump_ = stickDown_ ? Jump::Lifting : Jump::Holding;
    jumpLeft_ = stickDown_ ? kJumpLift : kJumpHold;
    return;
  }
  if (jump_ == Jump::None) return;
  // The frame that starts a phase does not count down. At 0.02 s a frame, the 0.05 s lift runs
  // 0.03, 0.01, -0.01, so the finger lands on the third frame after the press.
  jumpLeft_ -= frame.deltaTime;
  if (jumpLeft_ > 0) return;
  if (jump_ == Jump::Lifting) {
    jump_ = Jump::Holding;
    jumpLeft_ = kJumpHold;
  } else {
    jump_ = Jump::None;
  }
}

void KeyboardFingers::updateStick(const Frame& frame, std::vector<FingerEvent>& out) {
  const bool landJump = jump_ == Jump::Holding && !stickDown_;
  // Lifting overrides held move keys, while Holding keeps the finger down even with none held, so
  // a jump from rest works too.
  bool want =
      frame.stickZone && jump_ != Jump::Lifting && (frame.stickDirection != vec2(0.0f) || jump_ == Jump::Holding);
  if (!want) {
    if (stickDown_) out.push_back(FingerEvent::up(kStickFinger, stickAt_));
    stickDown_ = false;
    return;
  }
  const Rect& zone = *frame.stickZone;
  if (!stickDown_) {
    // Land on the centre first: the joystick latches a finger that lands on its knob.
    stickDown_ = true;
    stickAt_ = centreOf(zone);
    out.push_back(FingerEvent::down(kStickFinger, stickAt_, landJump ? 2 : 0));
    return;
  }
  // In a 200 by 200 zone at the origin, direction (1, 0) gives (200, 100).
  vec2 target = centreOf(zone) + frame.stickDirection * halfSizeOf(zone);
  if (target != stickAt_) {
    stickAt_ = target;
    out.push_back(FingerEvent::move(kStickFinger, stickAt_));
  }
}

void KeyboardFingers::updateLook(const Frame& frame, std::vector<FingerEvent>& out) {
  bool want = frame.lookZone && (frame.lookDirection != vec2(0.0f) || frame.lookDragHeld);
  if (!want) {
    if (lookDown_) out.push_back(FingerEvent::up(kLookFinger, lookAt_));
    lookDown_ = false;
    return;
  }
  const Rect& zone = *frame.lookZone;
  if (!lookDown_) {
    lookDown_ = true;
    lookOffset_ = vec2(0.0f);
    lookAt_ = centreOf(zone);
    out.push_back(FingerEvent::down(kLookFinger, lookAt_));
    return;
  }
  vec2 step = frame.lookDirection * kLookKeySpeed * frame.deltaTime + frame.lookDrag;
  if (step == vec2(0.0f)) return;
  lookOffset_ += step;
  // Keep the finger well inside the zone: jump back to the centre, still reporting the slide.
  vec2 room = halfSizeOf(zone) * 0.8f;
  if (glm::any(glm::greaterThan(glm::abs(lookOffset_), room))) lookOffset_ = vec2(0.0f);
  lookAt_ = centreOf(zone) + lookOffset_;
  FingerEvent e = FingerEvent::move(kLookFinger, lookAt_);
  // The explicit delta hides the jump back to the centre. In a zone 200 pixels wide the limit is
  // 80: an offset of 78 plus a step of 6 resets to 0, yet the event still reports 6.
  e.delta = step;
  out.push_back(e);
}

}  // namespace engine
