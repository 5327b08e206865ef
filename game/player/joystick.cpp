/*
 * Each update() ages the tap window, offers the current touches to latch() and followFinger(), and
 * ends with a dead-zoned value in position. lastFingerId ties these together: it names the finger
 * being followed, and -1 means the stick is free. start() has to come first, because it finds the
 * image and the footstep holder that the later steps use. In joystick mode the value is derived
 * from knob_, in pad mode followFinger() writes it directly.
 */
#include "game/player/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/common/scene_access.h"
#include "game/player/footsteps.h"

namespace game {

using engine::Rect;
using engine::vec2;

namespace {

constexpr float kRestSize = 0.13f;    // of the screen width
constexpr float kRestMargin = 0.09f;  // of the screen width (x) and height (y)
constexpr float kPadAlphaDown = 0.15f;
constexpr float kPadAlphaUp = 0.025f;

// Lays the widget out so that it covers `pixels` on screen, whatever its anchors were.
void placeOnScreen(engine::Object& widget, const Rect& pixels) {
  auto* rt = widget.getComponent<engine::RectTransform>();
  if (!rt) rt = widget.addComponent<engine::RectTransform>();
  auto parent = widget.parent() ? engine::screenPlacementOf(*widget.parent()) : std::nullopt;
  // With no usable parent scale, pixels cannot be turned into parent units, so the widget keeps
  // its layout.
  if (!parent || parent->scale <= 0) return;
  rt->anchorMin = rt->anchorMax = vec2(0.0f);
  // Pixels are divided by the parent's scale: 200 pixels under a scale of 2 give a size of 100.
  // The position below is that of the pivot, so the corner is shifted by the pivot's share of the
  // size.
  rt->sizeDelta = vec2(pixels.width, pixels.height) / parent->scale;
  rt->setScreenPosition(vec2(pixels.x, pixels.y) + vec2(pixels.width, pixels.height) * rt->pivot);
}

float deadZoned(float value, float dead, bool normalize) {
  float size = std::abs(value);
  if (size < dead) return 0.0f;
  // Rescaling makes the value grow from 0 at the edge of the dead zone and still reach 1 at full
  // deflection. With a dead zone of 0.2, -0.6 becomes -(0.6 - 0.2) / 0.8 = -0.5. Without it the
  // output jumps from 0 straight to 0.2 at the edge.
  if (normalize && dead < 1.0f) return std::copysign((size - dead) / (1.0f - dead), value);
  return value;
}

}  // namespace

void Joystick::fields(engine::Fields& f) {
  LH_FIELD(f, touchPad);
  LH_FIELD(f, touchZone);
  LH_FIELD(f, deadZone);
  LH_FIELD(f, normalize);
  LH_FIELD(f, position);
  LH_FIELD(f, tapCount);
  LH_FIELD(f, lastFingerId);
  LH_FIELD(f, tapTimeWindow);
  LH_FIELD(f, fingerDownPos);
  LH_FIELD(f, fingerDownTime);
  LH_FOUND_AT_START(f, image);
  LH_FIELD(f, joystickRing);
  LH_FIELD(f, defaultRect);
  f("guiBoundaryMin", guiBoundary.min);
  f("guiBoundaryMax", guiBoundary.max);
  LH_FIELD(f, guiTouchOffset);
  LH_FIELD(f, guiCenter);
  LH_FIELD(f, havestopped);
  LH_FOUND_AT_START(f, footstepScriptHolder);
  LH_FIELD(f, enumeratedJoysticks);
  LH_METHOD(f, ResetJoystick);
}

void Joystick::start() {
  footstepScriptHolder = find("Main Camera");
  image = getComponent<engine::Image>();

  engine::vec3 p = transform().position();
  transform().setPosition({0.0f, 0.0f, p.z});
  layOut(engine::screenSize(world()));
}

// On a 1920 x 1080 screen the side is 249.6 and the corner is (172.8, 97.2). The boundary limits
// the knob's corner, not its centre, to half a side either way, so x runs from 48 to 297.6.
void Joystick::layOut(vec2 screen) {
  laidOutFor_ = screen;
  float side = kRestSize * screen.x;
  defaultRect = {kRestMargin * screen.x, kRestMargin * screen.y, side, side};
  knob_ = {defaultRect.x, defaultRect.y};
  placeOnScreen(image->object(), defaultRect);
  placeOnScreen(joystickRing->object(), defaultRect);

  vec2 corner{defaultRect.x, defaultRect.y};
  if (touchPad) {
    // A pad without a sprite keeps the touch zone it was given.
    if (image->hasSprite()) touchZone = defaultRect;
  } else {
    guiTouchOffset = vec2(side * 0.5f);
    guiCenter = corner + guiTouchOffset;
    guiBoundary.min = corner - guiTouchOffset;
    guiBoundary.max = corner + guiTouchOffset;
  }
  // The keyboard's move keys hold a finger on this square.
  if (auto* input = engine::inputOf(world())) input->setVirtualStick(touchPad ? touchZone : defaultRect, this);
}

void Joystick::update() {
  if (!enumeratedJoysticks) {
    // The list is built once and includes this pad, which is why latch() skips itself; pads
    // created later are not in it.
    for (Joystick* pad : scene().findComponents<Joystick>()) joysticks.emplace_back(pad);
    enumeratedJoysticks = true;
  }

  if (tapTimeWindow > 0) {
    tapTimeWindow -= time().deltaTime;
    walkFeedback();
  } else {
    tapCount = 0;
  }

  // A desktop window can change size: the rest square follows once no finger holds the knob.
  if (vec2 screen = engine::screenSize(world()); screen != laidOutFor_ && !IsFingerDown()) layOut(screen);

  engine::InputSystem* input = engine::inputOf(world());
  if (!input || input->touchCount() == 0) {
    ResetJoystick();
  } else {
    // A touch is latched and followed in the same pass, so the value responds in the frame the
    // finger lands. A different finger inside the area takes over from the one held.
    for (const engine::Touch& touch : input->touches()) {
      bool inside = touchPad ? touchZone.contains(touch.position) : image->screenRect().contains(touch.position);
      if (inside && touch.fingerId != lastFingerId) latch(touch);
      if (touch.fingerId == lastFingerId) {
        followFinger(touch);
        if (touch.finished()) ResetJoystick();
      }
    }
  }

  // The corner's distance from rest, divided by half a side, gives -1..1. With the numbers in
  // layOut(), a corner at x = 235.2 is 62.4 from rest, and 62.4 / 124.8 = 0.5.
  if (!touchPad) position = (knob_ + guiTouchOffset - guiCenter) / guiTouchOffset;
  applyDeadZone();
}

void Joystick::latch(const engine::Touch& touch) {
  if (touchPad) {
    image->setAlpha(kPadAlphaDown);
    fingerDownPos = touch.position;
    fingerDownTime = static_cast<float>(time().time);
  }
  lastFingerId = touch.fingerId;
  // The first tap opens the window and a second one does not extend it: a latch 0.2 s later finds
  // 0.1 s left and counts 2. After the window has run out, counting starts again at 1.
  if (tapTimeWindow > 0) {
    tapCount += 1;
  } else {
    tapCount = 1;
    tapTimeWindow = tapTimeDelta;
  }
  for (auto& other : joysticks)
    if (Joystick* pad = other.get(); pad && pad != this) pad->LatchedFinger(touch.fingerId);
}

void Joystick::followFinger(const engine::Touch& touch) {
  // The touch's own count matters only inside the tap window: outside it, a finger held since a
  // double tap would still read 2, and letting it go would jump again.
  if (tapTimeWindow > 0) tapCount = std::max(tapCount, touch.tapCount);
  if (touchPad) {
    vec2 half{touchZone.width * 0.5f, touchZone.height * 0.5f};
    // The offset is measured in half zones: in a 200 x 100 zone, 50 pixels right and 50 up give
    // (0.5, 1).
    position = glm::clamp((touch.position - fingerDownPos) / half, vec2(-1.0f), vec2(1.0f));
    return;
  }
  componentOn<Footsteps>(footstepScriptHolder).walk();
  // The knob's centre follows the finger, its corner kept inside the boundary square.
  vec2 corner = touch.position - guiTouchOffset;
  placeKnob(glm::clamp(corner, guiBoundary.min, guiBoundary.max));
}

void Joystick::applyDeadZone() {
  position.x = deadZoned(position.x, deadZone.x, normalize);
  position.y = deadZoned(position.y, deadZone.y, normalize);
}

// Runs in each frame without touches, so havestopped keeps stopwalk() from being repeated. The tap
// count and window are left alone, because a double tap has to survive the finger lifting in
// between.
void Joystick::ResetJoystick() {
  if (!havestopped) {
    havestopped = true;
    componentOn<Footsteps>(footstepScriptHolder).stopwalk();
  }
  placeKnob({defaultRect.x, defaultRect.y});
  lastFingerId = -1;
  position = vec2(0.0f);
  fingerDownPos = vec2(0.0f);
  if (touchPad) image->setAlpha(kPadAlphaUp);
}

void Joystick::LatchedFinger(int fingerId) {
  if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::walkFeedback() {
  componentOn<Footsteps>(footstepScriptHolder).walk();
  // Clearing the flag lets the next reset call stopwalk() again.
  havestopped = false;
}

void Joystick::placeKnob(vec2 corner) {
  knob_ = corner;
  if (touchPad) return;  // the pad's surface stays where the scene put it
  placeOnScreen(image->object(), {corner.x, corner.y, defaultRect.width, defaultRect.height});
}

}  // namespace game
