/*
 * Answers where a widget is and whether it shows by looking up its placement and root canvas on
 * every call, caching nothing here.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Rect Widget::screenRect() const {
  auto p = screenPlacementOf(object());
  return p ? p->rect : Rect{};
}

bool Widget::onCanvas() const { return rootCanvasOf(object()) != nullptr; }

bool Widget::visible() const {
  if (!isActiveAndEnabled()) return false;
  Canvas* canvas = rootCanvasOf(object());
  return canvas && canvas->isActiveAndEnabled();
}

}  // namespace engine
