/*
 * Turns the movement of one finger into a pair of axis values, worked out at most once a frame.
 * Every query and update go through refresh, so whichever comes first in a frame does the work and
 * the others read the stored result.
 */
#include "engine/input/touch_pad.h"

#include <stdexcept>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {

void TouchPad::fields(Fields& f) {
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("offsetMin", offsetMin);
  f("offsetMax", offsetMax);
  f("scale", scale);
  f("normalize", normalize);
  f("keyboardLook", keyboardLook);
}

// On an 800 by 600 screen the default anchors give x 400, y 0, width 400, height 600.
Rect TouchPad::zone() const {
  vec2 screen = screenSize(world());
  vec2 lo = screen * anchorMin + offsetMin;
  vec2 hi = screen * anchorMax + offsetMax;
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void TouchPad::refresh() {
  const std::int64_t frame = time().frameCount;
  if (refreshedFrame_ == frame) return;
  refreshedFrame_ = frame;
  axes_ = vec2(0.0f);
  InputSystem* input = inputOf(world());
  if (!input || !isActiveAndEnabled()) {
    finger_ = -1;
    return;
  }
  Rect area = zone();
  if (keyboardLook) input->setVirtualLookZone(area, this);

  const Touch* touch = finger_ >= 0 ? input->findTouch(finger_) : nullptr;
  if (!touch) {
    // Take the first finger that lands in the zone this frame.
    finger_ = -1;
    // Only a landing is taken, so a finger sliding in from outside is ignored. Once taken, a
    // finger stays owned outside the zone, where it reads 0.
    for (const Touch& t : input->touches())
      if (t.phase == TouchPhase::Began && area.contains(t.position)) {
        finger_ = t.fingerId;
        touch = &t;
        break;
      }
  }
  if (!touch) return;
  if (area.contains(touch->position)) {
    vec2 moved = touch->deltaPosition * scale;
    float length = glm::length(moved);
    // Normalizing turns (3, 4) into (0.6, 0.8); the length check avoids dividing zero by zero.
    axes_ = normalize && length > 0 ? moved / length : moved;
  }
  // The last movement is still reported this frame, though fingerDown already says false.
  if (touch->finished()) finger_ = -1;
}

vec2 TouchPad::axes() {
  refresh();
  return axes_;
}

float TouchPad::getAxis(std::string_view axis) {
  if (axis == "Horizontal") return axes().x;
  if (axis == "Vertical") return axes().y;
  throw std::invalid_argument("TouchPad has no axis '" + std::string(axis) + "' (only Horizontal and Vertical)");
}

bool TouchPad::fingerDown() {
  refresh();
  return finger_ >= 0;
}

void TouchPad::update() { refresh(); }

void TouchPad::onDisable() {
  finger_ = -1;
  axes_ = vec2(0.0f);
  // Lets a pad enabled again within the same frame refresh anew.
  refreshedFrame_ = -1;
}

}  // namespace engine
