/*
 * Gives path outcomes a lowercase name and measures a path along its corners.
 */
#include "engine/nav/nav_types.h"

namespace engine {

const char* toString(NavPathStatus status) {
  switch (status) {
    case NavPathStatus::Complete:
      return "complete";
    case NavPathStatus::Partial:
      return "partial";
    case NavPathStatus::Invalid:
      return "invalid";
  }
  return "?";
}

float NavPath::length() const {
  float total = 0;
  // Starting at 1 makes an empty or single-corner path measure 0.
  for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace engine
