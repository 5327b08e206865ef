#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pool.h"

namespace engine {

class Component;

// Component types by their registered name, for scene files. Each library registers its own
// types from one table (see registerCoreComponents and its siblings).
class ComponentRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;

  template <class T>
  void add() {
    add(T::kTypeName, [] { return std::shared_ptr<Component>(makePooled<T>(componentMemory())); });
  }
  void add(std::string name, Factory factory);
  bool has(std::string_view name) const;
  // nullptr when the name is unknown.
  std::shared_ptr<Component> create(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// The process-wide registry that scene files are read against.
ComponentRegistry& componentRegistry();

void registerCoreComponents(ComponentRegistry& registry);

}  // namespace engine
