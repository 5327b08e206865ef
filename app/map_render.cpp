#include "app/app_options.h"

#include <iostream>

namespace app {

// Replaced by the content tooling.
int runMap(const AppOptions&) {
  std::cerr << "error: not built yet\n";
  return kExitInternal;
}

}  // namespace app
