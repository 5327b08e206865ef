#include "app/app_options.h"

#include <iostream>

namespace app {

// Replaced by the windowed front end.
int runDesktop(const AppOptions&) {
  std::cerr << "error: the windowed game is not built yet; use --headless\n";
  return kExitInternal;
}

}  // namespace app
