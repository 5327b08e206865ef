#pragma once
// A method call a scene binds to a widget event: the object and the method name, called through
// Object::sendMessage. In scene files: {"object": "Canvas/Menu/Play", "method": "TaskOnClick"}.
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

struct MethodTarget {
  Ref<Object> object;
  std::string method;
};

// Calls every target in order. A missing object, or one where no component lists the method,
// is logged and skipped; `event` names the widget event in the log.
void invokeTargets(const std::vector<MethodTarget>& targets, const Component& widget, const char* event);

template <>
struct FieldCodec<MethodTarget> {
  static std::string name() { return "method target"; }
  static json toJson(const MethodTarget& t) {
    return {{"object", FieldCodec<Ref<Object>>::toJson(t.object)}, {"method", t.method}};
  }
  static void fromJson(const json& j, MethodTarget& t, FieldContext& ctx) {
    if (!j.is_object() || !j.contains("object") || !j.contains("method"))
      fieldTypeError("{\"object\": path, \"method\": name}", j);
    FieldCodec<Ref<Object>>::fromJson(j.at("object"), t.object, ctx);
    FieldCodec<std::string>::fromJson(j.at("method"), t.method, ctx);
  }
};

}  // namespace engine
