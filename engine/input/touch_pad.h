#pragma once
// The look pad: a screen zone that reports how far the finger that landed in it moved since the
// last frame, as the axes "Horizontal" and "Vertical".
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class TouchPad final : public Component {
  COMPONENT_TYPE(TouchPad)

 public:
  // The zone: corners at screen size × anchor + offset (pixels, bottom-left origin).
  vec2 anchorMin{0.5f, 0.0f};
  vec2 anchorMax{1.0f, 1.0f};
  vec2 offsetMin{0.0f};
  vec2 offsetMax{0.0f};
  float scale = 1.0f;        // pad units per pixel of finger movement
  bool normalize = false;    // report the movement scaled to unit length
  bool keyboardLook = true;  // offer the zone to the keyboard's look keys and right-mouse drag

  // The finger's movement this frame while it is inside the zone, in pad units; 0 with no
  // finger. Any name but "Horizontal" or "Vertical" throws std::invalid_argument.
  float getAxis(std::string_view axis);
  vec2 axes();
  Rect zone() const;
  bool fingerDown();

  void fields(Fields& f) override;
  void update() override;
  void onDisable() override;

 private:
  void refresh();

  std::int64_t refreshedFrame_ = -1;
  int finger_ = -1;
  vec2 axes_{0.0f};
};

}  // namespace engine
