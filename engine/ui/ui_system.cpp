#include "engine/ui/ui_system.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

namespace engine {

void UiSystem::beginFrame(World& world) {
  if (InputSystem* input = inputOf(world)) dispatch_.dispatch(world, input->touches());
}

void UiSystem::lateUpdate(World& world) {
  for (Image* image : world.scene().findComponents<Image>())
    if (image->fading()) image->advanceFade(world.time());
}

void UiSystem::beginGui(World& world) {
  InputSystem* input = inputOf(world);
  std::span<const Touch> touches;
  if (input) touches = input->touches();
  gui_.beginPass(touches, screenSize(world));
}

void UiSystem::endGui(World&) { gui_.endPass(); }

void UiSystem::sceneUnloading(World&) { dispatch_.clear(); }

std::optional<vec2> UiSystem::tapPoint(World& world, std::string_view objectPath) {
  Object* o = world.scene().findPath(objectPath);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  bool shown = false;
  for (Widget* w : o->getComponents<Widget>()) shown = shown || w->visible();
  if (!shown) return std::nullopt;
  auto placement = screenPlacementOf(*o);
  if (!placement) return std::nullopt;
  const Rect& r = placement->rect;
  return vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

}  // namespace engine
