/*
 * Keeps component factories by name and builds a new component from one on request. A type has to
 * be added before create can return it.
 */
#include "engine/core/registry.h"

#include "engine/core/component.h"
#include "engine/core/timed_toggle.h"

namespace engine {

// Adding a name again replaces its earlier factory.
void ComponentRegistry::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool ComponentRegistry::has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::shared_ptr<Component> ComponentRegistry::create(std::string_view name) const {
  auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : it->second();
}

// The map is ordered, so the names come out sorted.
std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, f] : factories_) out.push_back(name);
  return out;
}

// Built on the first call, so it is ready even for callers that run during static initialisation.
ComponentRegistry& componentRegistry() {
  static ComponentRegistry registry;
  return registry;
}

void registerCoreComponents(ComponentRegistry& registry) { registry.add<TimedToggle>(); }

}  // namespace engine
