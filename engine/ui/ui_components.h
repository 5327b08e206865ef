/*
 * Declares the call that fills a registry with UI component types.
 */
#pragma once

namespace engine {
class ComponentRegistry;
void registerUiComponents(ComponentRegistry& registry);
}  // namespace engine
