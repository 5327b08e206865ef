/*
 * Finds the light room around a point and reads the room list from JSON. The list order is kept,
 * since a room is known by its index.
 */
#include "engine/render/light_rooms.h"

#include "engine/core/fields.h"

namespace engine {

// Box faces count as inside, so the earlier room wins a shared wall: with x spans 0..4 and 4..8, x
// = 4 gives index 0.
int lightRoomAt(const std::vector<LightRoom>& rooms, vec3 p) {
  for (std::size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].contains(p)) return int(i);
  return -1;
}

std::vector<LightRoom> lightRoomsFromJson(const json& j, const std::string& where) {
  if (!j.is_array()) throw FieldError(where + ": expected an array, got " + jsonKind(j));
  if (j.size() > std::size_t(kMaxLightRooms))
    throw FieldError(where + ": " + std::to_string(j.size()) + " rooms, at most " + std::to_string(kMaxLightRooms));
  std::vector<LightRoom> rooms;
  NoReferences ctx("light rooms");
  for (std::size_t i = 0; i < j.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const json& e = j[i];
    if (!e.is_object()) throw FieldError(at + ": expected an object, got " + jsonKind(e));
    LightRoom room;
    for (auto& [key, value] : e.items()) {
      try {
        if (key == "name")
          FieldCodec<std::string>::fromJson(value, room.name, ctx);
        else if (key == "min")
          FieldCodec<vec3>::fromJson(value, room.min, ctx);
        else if (key == "max")
          FieldCodec<vec3>::fromJson(value, room.max, ctx);
        else
          throw FieldError("unknown key");
      } catch (const FieldError& err) {
        // Adds the path to codec errors and unknown keys alike, as in "rooms[2].min: ...".
        throw FieldError(at + "." + key + ": " + err.what());
      }
    }
    // A missing corner would otherwise silently stay at the origin. The name may be left out.
    if (!e.contains("min") || !e.contains("max")) throw FieldError(at + ": needs both min and max");
    if (glm::any(glm::greaterThan(room.min, room.max))) throw FieldError(at + ": min is above max");
    rooms.push_back(std::move(room));
  }
  return rooms;
}

}  // namespace engine
