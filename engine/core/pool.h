#pragma once
// Components and objects come from size-sorted pools rather than the general heap, so the
// components the frame loop walks sit close together in memory instead of between objects.
#include <memory>
#include <memory_resource>

namespace engine {

std::pmr::memory_resource& componentMemory();
std::pmr::memory_resource& objectMemory();

template <class T, class... Args>
std::shared_ptr<T> makePooled(std::pmr::memory_resource& pool, Args&&... args) {
  return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&pool), std::forward<Args>(args)...);
}

}  // namespace engine
