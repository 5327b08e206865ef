/*
 * Maps a BadInput thrown by a mode to its exit code; other exceptions pass through.
 */
#include "app/bad_input.h"

#include <iostream>

#include "app/app_options.h"

namespace app {

int exitCodeOf(const std::function<int()>& fn) {
  try {
    return fn();
  } catch (const BadInput& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kExitBadInput;
  }
}

}  // namespace app
