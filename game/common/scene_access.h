#pragma once
// Small helpers for reaching what the scene hands the game: the component on a referenced object,
// switching objects, and writing the public fields of components another subsystem owns.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"

namespace game {

// The component of type T on a referenced object. A missing object or component throws
// MissingReference, which ends the step that needed it.
template <class T>
T& componentOn(const engine::Ref<engine::Object>& object) {
  T* c = object->template getComponent<T>();
  if (!c) throw engine::MissingReference(std::string(T::kTypeName) + " is not on " + object->name());
  return *c;
}

inline void setActive(const engine::Ref<engine::Object>& object, bool on) { object->setActive(on); }

// Whether a trigger's visitor is the player's body (tagged "Player").
inline bool isPlayer(const engine::Collider& c) { return c.object().compareTag("Player"); }

// The component of type T on `object` when it is there: another subsystem's component that this
// house may not carry yet. The object itself is required.
template <class T>
T* optionalOn(const engine::Ref<engine::Object>& object) {
  return object->template getComponent<T>();
}

// Writes a field of the component named `type` on `object` by the name its subsystem lists it
// under. Object and component are required, as with componentOn: a component that is not there
// throws MissingReference and a field it does not list throws engine::NoSuchField, which end the
// step. Only a type of componentTypesBuiltLater() that no subsystem registers yet is skipped, so
// the steps that write it still run; false then, true when written.
bool writeField(engine::Object& object, std::string_view type, const std::string& field, const engine::json& value);
// The component types the game writes by name whose subsystems this build does not have yet.
std::span<const std::string_view> componentTypesBuiltLater();
// Reads a flag the same way: false for a type still to come, MissingReference when a type that
// exists is not on the object.
bool readFlag(engine::Object& object, std::string_view type, const std::string& field);
// Adds `delta` to a number field the same way (a count the other subsystem keeps); false for a
// type still to come.
bool addToField(engine::Object& object, std::string_view type, const std::string& field, float delta);
// Calls an operation the component lists among its fields' methods, the same way; one it does
// not list throws MissingReference. False for a type still to come.
bool callOperation(engine::Object& object, std::string_view type, const std::string& operation);
// The same for whichever components of `object` list `field` (buttons of several kinds).
bool writeFieldOnAny(engine::Object& object, const std::string& field, const engine::json& value);

}  // namespace game
