#pragma once
// Bad content found by a system as a scene comes in (a setting out of its range, a bake too
// large for the level). The scene manager adds the file and stops the load: like a scene file
// error, it is the content's fault, not the program's.
#include <stdexcept>
#include <string>

namespace engine {

struct ContentError : std::runtime_error {
  explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
