/*
 * Numbers classes in the order they are first asked about, from a function-local table built on
 * first use.
 */
#include "engine/core/class_id.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::type_index, ClassId>& ids() {
  static std::unordered_map<std::type_index, ClassId> table;
  return table;
}
}  // namespace

ClassId classIdOf(const std::type_info& type) {
  auto& table = ids();
  // The size is read before the insertion, so the first class gets 0 and the next 1; a known class
  // keeps its id.
  auto [it, added] = table.try_emplace(std::type_index(type), ClassId(table.size()));
  return it->second;
}

ClassId classIdCount() { return ClassId(ids().size()); }

}  // namespace engine
