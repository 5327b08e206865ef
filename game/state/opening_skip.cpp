/*
 * Measures how long a key or finger is held while the opening runs, and calls skipOpening() once
 * that reaches holdSeconds. update() decides afresh each frame, and one frame without a press
 * drops held to zero, so the hold must be unbroken.
 */
#include "game/state/opening_skip.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/keyboard_fingers.h"
#include "game/common/scene_access.h"
#include "game/state/start_new_day.h"

namespace game {

void OpeningSkip::fields(engine::Fields& f) {
  LH_FIELD(f, days);
  LH_FIELD(f, hint);
  LH_FIELD(f, holdSeconds);
  LH_FIELD(f, held);
}

// A real finger, not one the keyboard holds on the joystick or the look pad.
bool OpeningSkip::pressing() const {
  const engine::InputSystem* input = engine::inputOf(world());
  if (!input) return false;
  if (input->keyHeld("skip") || input->keyHeld("jump")) return true;
  for (const engine::Touch& t : input->touches())
    if (!engine::KeyboardFingers::isKeyboardFinger(t.fingerId) && !t.finished()) return true;
  return false;
}

void OpeningSkip::update() {
  const bool building = days->openingRunning() && pressing();
  // Unscaled, so a changed timeScale does not alter the hold.
  held = building ? held + time().unscaledDeltaTime : 0.0f;
  if (building && held >= holdSeconds) {
    days->skipOpening();
    // Also hides the hint in this same frame.
    held = 0;
  }
  setActive(hint, held > 0);
}

}  // namespace game
