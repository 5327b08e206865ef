#pragma once
// The root of a screen-space widget tree. The canvas fills the screen; layout values under it
// (anchored positions, sizes, font sizes) are in canvas units, which are pixels × scale.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas final : public Component {
  COMPONENT_TYPE(Canvas)

 public:
  // "ConstantPixelSize": one unit is scaleFactor pixels. "ScaleWithScreenSize": the reference
  // resolution is stretched to the screen, matching its width (0) or height (1) or a blend.
  std::string scaleMode = "ConstantPixelSize";
  float scaleFactor = 1.0f;
  vec2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;
  int sortingOrder = 0;  // higher canvases are drawn over lower ones

  // Pixels per canvas unit on a screen of that size.
  float scaleFor(vec2 screenPixels) const;

  void fields(Fields& f) override;
  void awake() override;  // rejects an unknown scale mode
};

// The outermost canvas above or on `object`, or nullptr when it is not on a canvas.
Canvas* rootCanvasOf(const Object& object);

}  // namespace engine
