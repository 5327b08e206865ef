#pragma once
// Markers a scene may carry for its widget input. Widget dispatch works with or without them;
// game code that checks for one ("does this scene have an event system?") finds these.
#include "engine/core/component.h"

namespace engine {

class EventSystem final : public Component {
  COMPONENT_TYPE(EventSystem)
};

class StandaloneInputModule final : public Component {
  COMPONENT_TYPE(StandaloneInputModule)
};

}  // namespace engine
