/*
 * Keeps unordered pairs of collider serials: both orders share one key, so a pair set as (5, 3) is
 * also found as (3, 5).
 */
#include "engine/physics/ignored_pairs.h"

#include <iterator>

namespace engine::detail {

bool IgnoredPairs::set(std::uint64_t a, std::uint64_t b, bool ignore) {
  if (a == b) return false;
  if (ignore) return pairs_.insert(key(a, b)).second;
  return pairs_.erase(key(a, b)) != 0;
}

void IgnoredPairs::forget(std::uint64_t serial) {
  for (auto it = pairs_.begin(); it != pairs_.end();)
    it = (it->first == serial || it->second == serial) ? pairs_.erase(it) : std::next(it);
}

}  // namespace engine::detail
