#pragma once
// Base of everything drawn on a canvas.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Widget : public Component {
 public:
  // The rectangle on screen (pixels, bottom-left origin); empty when not on a canvas.
  Rect screenRect() const;
  bool onCanvas() const;
  // Drawn and hit: enabled, on an active object, under an enabled canvas.
  bool visible() const;
  // Catches touches (and hides what lies under it from them).
  virtual bool catchesPointer() const { return false; }
};

}  // namespace engine
