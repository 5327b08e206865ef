#pragma once
// Small dense numbers for C++ classes, so hot lookups (components by class, systems by class)
// index a table instead of asking the RTTI machinery on every call.
#include <cstdint>
#include <typeinfo>

namespace engine {

using ClassId = std::uint32_t;

// The id of a class by its type_info: the same class always gets the same id, ids start at 0 and
// have no gaps. Not thread safe: the engine asks from its main thread only.
ClassId classIdOf(const std::type_info& type);
// How many ids have been given out.
ClassId classIdCount();

template <class T>
ClassId classId() {
  static const ClassId id = classIdOf(typeid(T));
  return id;
}

}  // namespace engine
