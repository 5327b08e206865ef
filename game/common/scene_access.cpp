#include "game/common/scene_access.h"

#include <algorithm>

namespace game {

// Values written here are plain numbers and flags: nothing to resolve.
using engine::NoReferences;

namespace {
bool lists(engine::Component& c, const std::string& field) {
  auto names = engine::fieldNames(c);
  return std::find(names.begin(), names.end(), field) != names.end();
}
}  // namespace

bool writeField(engine::Object& object, std::string_view type, const std::string& field, const engine::json& value) {
  engine::Component* c = object.getComponent(type);
  if (!c) return false;
  NoReferences none;
  engine::setField(*c, field, value, none);
  return true;
}

bool writeFieldOnAny(engine::Object& object, const std::string& field, const engine::json& value) {
  bool any = false;
  NoReferences none;
  for (auto& c : object.components()) {
    if (!lists(*c, field)) continue;
    engine::setField(*c, field, value, none);
    any = true;
  }
  return any;
}

}  // namespace game
