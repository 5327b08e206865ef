#pragma once
// Flags of components this library may not include (they sit in a layer above it) or that this
// build does not have yet, reached by type and field name. A type no library registers is one
// still to come: reads give false and writes are skipped. Once the type exists, a component
// missing from the object is a broken scene and throws, as componentOn does.
#include <string_view>

namespace engine {
class Object;
}

namespace game {

bool readFlagByName(engine::Object& object, std::string_view type, const char* field);
// False when skipped because the type does not exist yet.
bool writeFlagByName(engine::Object& object, std::string_view type, const char* field, bool value);

}  // namespace game
