/*
 * Turns the canvas settings and a screen size into pixels per unit, and finds the outermost canvas
 * by walking up an object's parents.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/fields.h"

namespace engine {

void Canvas::fields(Fields& f) {
  f("scaleMode", scaleMode);
  f("scaleFactor", scaleFactor);
  f("referenceResolution", referenceResolution);
  f("matchWidthOrHeight", matchWidthOrHeight);
  f("sortingOrder", sortingOrder);
}

void Canvas::awake() {
  if (scaleMode != "ConstantPixelSize" && scaleMode != "ScaleWithScreenSize")
    throw std::invalid_argument("unknown canvas scaleMode '" + scaleMode +
                                "' (expected ConstantPixelSize or ScaleWithScreenSize)");
}

float Canvas::scaleFor(vec2 screen) const {
  if (scaleMode != "ScaleWithScreenSize") return scaleFactor > 0 ? scaleFactor : 1.0f;
  // A zero reference side would divide by zero below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blend in log space so that a width match and a height match meet halfway at 0.5.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  // On a 1600×600 screen with an 800×600 reference, w is 1 and h is 0, so a match of 0.5 gives
  // 2^0.5, about 1.41.
  return std::exp2(lerp(w, h, clamp01(matchWidthOrHeight)));
}

Canvas* rootCanvasOf(const Object& object) {
  Canvas* found = nullptr;
  // The walk goes on past the first canvas, so the last one found is the outermost.
  for (const Object* o = &object; o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
