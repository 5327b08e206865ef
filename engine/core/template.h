#pragma once
#include <string>

namespace engine {

// A template object to copy: the name of a prefab in the content folder. Templates are assets,
// never live scene objects, so find-by-name never returns one.
struct Template {
  std::string prefab;
  bool empty() const { return prefab.empty(); }
  friend bool operator==(const Template&, const Template&) = default;
};

}  // namespace engine
