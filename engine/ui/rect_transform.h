#pragma once
// Where a widget sits within its parent's rectangle (the canvas fills the screen). Anchors are
// fractions of the parent rectangle; anchoredPosition and sizeDelta are canvas units; rectangles
// come out in screen pixels with the origin at the bottom left. An object under a canvas without
// a RectTransform fills its parent.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform final : public Component {
  COMPONENT_TYPE(RectTransform)

 public:
  vec2 anchorMin{0.5f};
  vec2 anchorMax{0.5f};
  vec2 pivot{0.5f};
  vec2 anchoredPosition{0.0f};
  vec2 sizeDelta{100.0f, 100.0f};

  // This object's rectangle within `parent` (pixels) at `scale` pixels per canvas unit.
  Rect layout(const Rect& parent, float scale) const;
  // The rectangle on screen; empty when the object is not on a canvas.
  Rect screenRect() const;
  // Moves the object so that its pivot is at `pixels` (bottom-left origin).
  void setScreenPosition(vec2 pixels);

  void fields(Fields& f) override;
};

// The screen rectangle of any object on a canvas (pixels), and the canvas scale it is laid out
// at; nothing when the object is not under a canvas.
struct ScreenPlacement {
  Rect rect;
  float scale = 1.0f;
};
std::optional<ScreenPlacement> screenPlacementOf(const Object& object);

}  // namespace engine
