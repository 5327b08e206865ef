#pragma once
// The rooms light stays in: boxes the scene lists, so a lamp lights its own room and not the
// one behind the wall or under the floor. A lamp in no room is an outdoor light and stays out
// of every room.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

struct LightRoom {
  std::string name;
  vec3 min{0.0f};
  vec3 max{0.0f};

  bool contains(vec3 p) const {
    return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
  }
  bool overlaps(vec3 boxMin, vec3 boxMax) const {
    return glm::all(glm::lessThanEqual(boxMin, max)) && glm::all(glm::greaterThanEqual(boxMax, min));
  }
};

// The most rooms a scene may list: an object marks those it reaches into in 32 bits.
inline constexpr int kMaxLightRooms = 32;

// The first room that holds `p`, or -1 outdoors.
int lightRoomAt(const std::vector<LightRoom>& rooms, vec3 p);

// Scene form: [{"name": "Hall", "min": [x, y, z], "max": [x, y, z]}, ...]. Throws FieldError
// naming the entry on a bad value, an unknown key, a box turned inside out or too many rooms.
std::vector<LightRoom> lightRoomsFromJson(const nlohmann::json& j, const std::string& where);

}  // namespace engine
