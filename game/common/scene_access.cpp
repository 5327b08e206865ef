#include "game/common/scene_access.h"

#include <algorithm>
#include <iterator>

#include "engine/core/registry.h"

namespace game {

// Values written here are plain numbers and flags: nothing to resolve.
using engine::NoReferences;

namespace {
bool lists(engine::Component& c, const std::string& field) {
  auto names = engine::fieldNames(c);
  return std::find(names.begin(), names.end(), field) != names.end();
}

// Remove a row when its subsystem lands (a test fails while a listed type is registered).
constexpr std::string_view kComponentTypesBuiltLater[] = {
    "checkTheCar",     // the car repair
    "sprayPepper",     // the pepper spray
    "TextInactivate",  // the signs that slide away (the all-books sign)
};

bool builtLater(std::string_view type) {
  return std::find(std::begin(kComponentTypesBuiltLater), std::end(kComponentTypesBuiltLater), type) !=
             std::end(kComponentTypesBuiltLater) &&
         !engine::componentRegistry().has(type);
}
}  // namespace

std::span<const std::string_view> componentTypesBuiltLater() { return kComponentTypesBuiltLater; }

bool writeField(engine::Object& object, std::string_view type, const std::string& field, const engine::json& value) {
  engine::Component* c = object.getComponent(type);
  if (!c && builtLater(type)) return false;
  if (!c && !engine::componentRegistry().has(type))
    throw engine::MissingReference("no component type '" + std::string(type) + "' to write " + field + " on");
  if (!c) throw engine::MissingReference(std::string(type) + " is not on " + object.name() + " (writing " + field + ")");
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
