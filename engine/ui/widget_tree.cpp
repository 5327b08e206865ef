/*
 * Lays out the active widgets and finds what lies under a point. placeWidgets sorts the root
 * canvases and visits their objects depth first, passing rectangle and scale down; hitTest reads
 * the resulting list backwards, so drawing order and touch order agree.
 */
#include "engine/ui/widget_tree.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// An inactive object ends the walk for its whole subtree. One without a RectTransform passes its
// parent's rectangle on unchanged.
void visit(Object& object, Rect parent, float scale, std::vector<PlacedWidget>& out) {
  if (!object.activeInHierarchy()) return;
  Rect rect = parent;
  if (auto* rt = object.getComponent<RectTransform>()) rect = rt->layout(parent, scale);
  for (auto& c : object.components())
    if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled()) out.push_back({w, rect, scale});
  for (Object* child : object.children()) visit(*child, rect, scale, out);
}

}  // namespace

std::vector<PlacedWidget> placeWidgets(World& world) {
  vec2 screen = screenSize(world);
  std::vector<Canvas*> roots;
  // A canvas nested under another is not a root; its objects are reached through the outer canvas,
  // so listing it here would place them twice.
  for (Canvas* c : world.scene().findComponents<Canvas>())
    if (c->isActiveAndEnabled() && rootCanvasOf(c->object()) == c) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  std::vector<PlacedWidget> out;
  for (Canvas* canvas : roots) {
    Object& root = canvas->object();
    Rect full{0, 0, screen.x, screen.y};
    float scale = canvas->scaleFor(screen);
    // The canvas itself fills the screen whatever its own layout says.
    for (auto& c : root.components())
      if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled()) out.push_back({w, full, scale});
    for (Object* child : root.children()) visit(*child, full, scale, out);
  }
  return out;
}

WidgetHit hitTest(const std::vector<PlacedWidget>& placed, vec2 point) {
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    if (!it->widget->catchesPointer() || !it->rect.contains(point)) continue;
    WidgetHit hit{it->widget, nullptr};
    // The widget found blocks those below it even when no enabled selectable turns up on it or its
    // ancestors; selectable then stays null.
    for (Object* o = &it->widget->object(); o && !hit.selectable; o = o->parent())
      for (Selectable* s : o->getComponents<Selectable>())
        if (s->isActiveAndEnabled()) {
          hit.selectable = s;
          break;
        }
    return hit;
  }
  return {};
}

}  // namespace engine
