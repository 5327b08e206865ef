/*
 * Declares input component registration; the reference parameter needs only a forward declaration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
void registerInputComponents(ComponentRegistry& registry);
}  // namespace engine
