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
    "explode",         // the petrol can's explosion
    "TextInactivate",  // the signs that slide away (the all-books sign)
    "camLampBlink",    // the cellar camera's lamp
};

bool builtLater(std::string_view type) {
  return std::find(std::begin(kComponentTypesBuiltLater), std::end(kComponentTypesBuiltLater), type) !=
             std::end(kComponentTypesBuiltLater) &&
         !engine::componentRegistry().has(type);
}
}  // namespace

std::span<const std::string_view> componentTypesBuiltLater() { return kComponentTypesBuiltLater; }

namespace {
// The component a write or read by name goes to; nullptr for a type whose subsystem is still to
// come. A wiring fault (a typo, a component missing from the object) throws MissingReference.
struct Verb {
  const char* plain;  // "write"
  const char* ing;    // "writing"
};
constexpr Verb kWrite{"write", "writing"}, kRead{"read", "reading"}, kCall{"call", "calling"};

engine::Component* componentNamed(engine::Object& object, std::string_view type, const std::string& field, Verb verb) {
  engine::Component* c = object.getComponent(type);
  if (c || builtLater(type)) return c;
  if (!engine::componentRegistry().has(type))
    throw engine::MissingReference("no component type '" + std::string(type) + "' to " + verb.plain + " " + field +
                                   " on");
  throw engine::MissingReference(std::string(type) + " is not on " + object.name() + " (" + verb.ing + " " + field +
                                 ")");
}
}  // namespace

bool writeField(engine::Object& object, std::string_view type, const std::string& field, const engine::json& value) {
  engine::Component* c = componentNamed(object, type, field, kWrite);
  if (!c) return false;
  NoReferences none;
  engine::setField(*c, field, value, none);
  return true;
}

bool readFlag(engine::Object& object, std::string_view type, const std::string& field) {
  engine::Component* c = componentNamed(object, type, field, kRead);
  return c && engine::getField(*c, field).get<bool>();
}

bool addToField(engine::Object& object, std::string_view type, const std::string& field, float delta) {
  engine::Component* c = componentNamed(object, type, field, kWrite);
  if (!c) return false;
  NoReferences none;
  engine::setField(*c, field, engine::getField(*c, field).get<float>() + delta, none);
  return true;
}

bool callOperation(engine::Object& object, std::string_view type, const std::string& operation) {
  engine::Component* c = componentNamed(object, type, operation, kCall);
  if (!c) return false;
  if (!c->callMethod(operation))
    throw engine::MissingReference(std::string(type) + " on " + object.name() + " has no operation " + operation);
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
