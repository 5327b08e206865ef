#pragma once
// One finger on the screen as the game sees it in a frame.
#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* phaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  vec2 position{0.0f};       // pixels, origin at the bottom left of the screen
  vec2 deltaPosition{0.0f};  // movement since the previous frame
  int tapCount = 1;          // 1 for a lone touch, 2 for the second of a double tap, ...

  // Lifted or lost this frame; the touch is gone from the next frame's list.
  bool finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
