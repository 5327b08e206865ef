/*
 * Reads and writes bool fields through the component registry, with one lookup behind both calls
 * that separates an unknown type from a component missing on the object.
 */
#include "game/pursuer/fields_by_name.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"

namespace game {

namespace {
// The registry is asked only after the object lacks the component: an unregistered type gives
// null, a registered one throws.
engine::Component* componentByName(engine::Object& object, std::string_view type) {
  if (engine::Component* c = object.getComponent(type)) return c;
  if (!engine::componentRegistry().has(type)) return nullptr;
  throw engine::MissingReference(std::string(type) + " is not on " + object.name());
}
}  // namespace

bool readFlagByName(engine::Object& object, std::string_view type, const char* field) {
  engine::Component* c = componentByName(object, type);
  return c && engine::getField(*c, field).get<bool>();
}

bool writeFlagByName(engine::Object& object, std::string_view type, const char* field, bool value) {
  engine::Component* c = componentByName(object, type);
  if (!c) return false;
  // A bool refers to no object, so there is nothing to resolve.
  engine::NoReferences none;
  engine::setField(*c, field, value, none);
  return true;
}

}  // namespace game
