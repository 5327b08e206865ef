#pragma once
// Scene and prefab files (JSON). A file holds objects:
//
//   { "settings": { ... free-form, read by the systems ... },
//     "objects": [ {
//        "name": "Door1", "prefab": "door_inner",          // prefab: start from content/prefabs/door_inner.json
//        "tag": "innerdoorClosed", "layer": 0, "active": true, "persistent": false,
//        "position": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z] or s,
//        "components": [ { "type": "BoxCollider", "enabled": true, "size": [1, 2, 0.1] } ],
//        "children": [ ... ] } ] }
//
// A prefab file is one such object. Over a prefab, an instance's keys override the prefab's; its
// components merge into the prefab's component of the same type (else are added) and its
// children merge into the prefab's child of the same name (else are added).
//
// References (object and component fields) are paths resolved after the whole file is read:
// "House/Hall/Door1" from the scene root, or "~/Hinge" from the root of the prefab instance the
// value was written in ("~" alone is that root). A path that names no object, or more than one,
// stops the load.
//
// "persistent" (root objects) survives later scene loads. Loading the same file again replaces the
// survivor with the file's new copy rather than adding a second one.
//
// Every error stops the load with the file, the JSON location and the object path.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/json_file.h"  // readJsonFile

namespace engine {

class Object;
class PrefabLibrary;
class Scene;

struct SceneFileError : std::runtime_error {
  explicit SceneFileError(const std::string& what) : std::runtime_error(what) {}
};

// A file sets a field its component does not list (a typo, or a field since renamed).
struct UnknownField : SceneFileError {
  UnknownField(const std::string& what, std::string fileName, std::string object, std::string componentType,
               std::string fieldName)
      : SceneFileError(what),
        file(std::move(fileName)),
        objectPath(std::move(object)),
        component(std::move(componentType)),
        field(std::move(fieldName)) {}
  std::string file, objectPath, component, field;
};

// Builds every object of a scene file into `scene` (which should be empty but for survivors),
// then switches the roots on in file order. Returns the file's "settings".
nlohmann::json buildSceneFile(Scene& scene, const nlohmann::json& file, const std::string& fileName,
                              PrefabLibrary& prefabs);

// Builds one object description (a prefab) as a switched-off root; `activeAfter` tells whether
// the description wants it on. References resolve against the live scene.
Object* buildObject(Scene& scene, const nlohmann::json& desc, const std::string& fileName, PrefabLibrary& prefabs,
                    bool& activeAfter);

}  // namespace engine
