#pragma once
// Scene files write enums as names; a table of {value, name} pairs serves both directions.
#include <string>

#include "engine/core/fields.h"

namespace engine {

template <class Enum, class Table>
struct NamedEnumCodec {
  static json toJson(Enum v, const Table& table) {
    for (auto& entry : table)
      if (entry.value == v) return entry.name;
    return nullptr;
  }
  static void fromJson(const json& j, Enum& v, const Table& table) {
    std::string names;
    for (auto& entry : table) names += std::string(names.empty() ? "" : ", ") + entry.name;
    if (!j.is_string()) fieldTypeError("one of " + names, j);
    for (auto& entry : table)
      if (j.get<std::string>() == entry.name) {
        v = entry.value;
        return;
      }
    std::string message = j.get<std::string>();
    message.append(" is not one of ").append(names);
    throw FieldError(message);
  }
};

}  // namespace engine
