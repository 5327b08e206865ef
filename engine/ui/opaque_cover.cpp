#include "engine/ui/opaque_cover.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget_tree.h"

namespace engine {

bool opaqueCoverShown(World& world) {
  vec2 screen = screenSize(world);
  if (screen.x <= 0 || screen.y <= 0) return false;
  constexpr float kSlack = 0.5f;  // pixels: layouts that round still count as covering
  for (const PlacedWidget& p : placeWidgets(world)) {
    const auto* image = dynamic_cast<const Image*>(p.widget);
    // A sprite may have holes and a button tints itself: only a flat, plain quad is sure.
    if (!image || image->hasSprite() || image->alpha() < 0.999f || image->object().getComponent<Selectable>()) continue;
    const Rect& r = p.rect;
    if (r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack && r.y + r.height >= screen.y - kSlack)
      return true;
  }
  return false;
}

}  // namespace engine
