#pragma once
// "Is this component a T?" without a dynamic_cast per question. Every attached component knows
// the id of its own class; a question about that exact class is one compare, and a question about
// a base class (Collider, Widget, Selectable...) is answered once per pair of classes by a
// dynamic_cast and remembered.
#include <type_traits>

#include "engine/core/class_id.h"

namespace engine {

class Component;

namespace component_kind {

// Answers "is c a T" for one T; the cache calls it once per concrete class.
using Probe = bool (*)(const Component& c);
// Registers the probe for a queried class (idempotent) and returns its id.
ClassId queryId(ClassId id, Probe probe);
// Whether a component of concrete class `concrete` is a `query`, asking `c` (of that class) the
// first time. Exact matches are handled by the caller.
bool isBaseOf(ClassId query, ClassId concrete, const Component& c);

}  // namespace component_kind

// The id a component class is queried by (getComponent<T>, findComponents<T>).
template <class T>
ClassId componentQueryId() {
  static_assert(std::is_base_of_v<Component, T>, "component queries are by component class");
  static const ClassId id = component_kind::queryId(classId<T>(), [](const Component& c) {
    if constexpr (std::is_same_v<T, Component>)
      return (void)c, true;
    else
      return dynamic_cast<const T*>(&c) != nullptr;
  });
  return id;
}

}  // namespace engine
