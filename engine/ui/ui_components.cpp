/*
 * Adds the UI component types, from the canvas and rect transform to the widgets and the input
 * module, to the registry passed in. It keeps no state, so everything registered lives in the
 * caller's registry.
 */
#include "engine/ui/ui_components.h"

#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void registerUiComponents(ComponentRegistry& registry) {
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<Dropdown>();
  registry.add<Slider>();
  registry.add<EventSystem>();
  registry.add<StandaloneInputModule>();
}

}  // namespace engine
