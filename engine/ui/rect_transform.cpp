/*
 * Works out where an object lies on screen from its anchors and, in reverse, which
 * anchoredPosition puts its pivot on a given pixel. screenPlacementOf finds the root canvas,
 * placementOf recurses up to it, and on the way back each RectTransform turns its parent's
 * rectangle into its own. Nothing is cached here, so a changed field counts from the next call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/fields.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::fields(Fields& f) {
  f("anchorMin", anchorMin);
  f("anchorMax", anchorMax);
  f("pivot", pivot);
  f("anchoredPosition", anchoredPosition);
  f("sizeDelta", sizeDelta);
}

Rect RectTransform::layout(const Rect& parent, float scale) const {
  vec2 origin{parent.x, parent.y};
  vec2 size{parent.width, parent.height};
  vec2 lo = origin + anchorMin * size;
  vec2 hi = origin + anchorMax * size;
  // sizeDelta adds to the span between the anchors: equal anchors make it the whole size, anchors
  // 0 and 1 make it a margin.
  vec2 own = (hi - lo) + sizeDelta * scale;
  vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition * scale;
  // With default fields, a parent from 0 to 800 and scale 2, own is 200, pivotAt 400 and the
  // corner 300.
  vec2 corner = pivotAt - own * pivot;
  return {corner.x, corner.y, own.x, own.y};
}

namespace {
// The rectangle an object's children are laid out in.
std::optional<ScreenPlacement> placementOf(const Object& object, const Canvas& root, vec2 screen) {
  // The recursion ends at the canvas, which takes the full screen; a RectTransform on that object
  // is not consulted.
  if (&object == &root.object()) return ScreenPlacement{{0, 0, screen.x, screen.y}, root.scaleFor(screen)};
  if (!object.parent()) return std::nullopt;
  auto parent = placementOf(*object.parent(), root, screen);
  if (!parent) return std::nullopt;
  if (auto* rt = object.getComponent<RectTransform>()) parent->rect = rt->layout(parent->rect, parent->scale);
  return parent;
}
}  // namespace

std::optional<ScreenPlacement> screenPlacementOf(const Object& object) {
  Canvas* root = rootCanvasOf(object);
  if (!root) return std::nullopt;
  return placementOf(object, *root, screenSize(object.world()));
}

Rect RectTransform::screenRect() const {
  auto p = screenPlacementOf(object());
  return p ? p->rect : Rect{};
}

void RectTransform::setScreenPosition(vec2 pixels) {
  if (!object().parent()) return;
  auto parent = screenPlacementOf(*object().parent());
  if (!parent || parent->scale <= 0) return;
  const Rect& r = parent->rect;
  vec2 lo = vec2(r.x, r.y) + anchorMin * vec2(r.width, r.height);
  vec2 hi = vec2(r.x, r.y) + anchorMax * vec2(r.width, r.height);
  // This is pivotAt from layout solved for anchoredPosition, so the two formulas must change
  // together.
  anchoredPosition = (pixels - (lo + (hi - lo) * pivot)) / parent->scale;
}

}  // namespace engine
