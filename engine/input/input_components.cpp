/*
 * Makes TouchPad known to the component registry handed in by the caller.
 */
#include "engine/input/input_components.h"

#include "engine/core/registry.h"
#include "engine/input/touch_pad.h"

namespace engine {

void registerInputComponents(ComponentRegistry& registry) { registry.add<TouchPad>(); }

}  // namespace engine
