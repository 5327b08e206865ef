#include "engine/core/pool.h"

namespace engine {

// Synchronized: a test or tool may build worlds on more than one thread. Never freed: pools
// must outlive every shared pointer into them, including statics torn down at exit.
std::pmr::memory_resource& componentMemory() {
  static auto* pool = new std::pmr::synchronized_pool_resource();
  return *pool;
}

std::pmr::memory_resource& objectMemory() {
  static auto* pool = new std::pmr::synchronized_pool_resource();
  return *pool;
}

}  // namespace engine
