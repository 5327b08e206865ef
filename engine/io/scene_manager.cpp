/*
 * Turns a scene name into a live scene. The constructor reads the optional build list, whose order
 * gives the scene indices. Loading checks the name and parses the file first, then tells the
 * systems, clears the old scene, builds the new one and notifies the world, so failures before the
 * clearing leave the current scene in place.
 */
#include "engine/io/scene_manager.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/io/scene_file.h"

namespace engine {

SceneManager::SceneManager(std::filesystem::path contentDir)
    : contentDir_(std::move(contentDir)), prefabs_(contentDir_ / "prefabs") {
  auto list = contentDir_ / "scenes" / "build.json";
  // Without a build list the manager still works: firstScene() is empty and every index is -1.
  if (!std::filesystem::is_regular_file(list)) return;
  nlohmann::json j = readJsonFile(list);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw SceneFileError(list.string() + ": expected {\"scenes\": [names]}");
  for (auto& s : j["scenes"]) {
    if (!s.is_string() || !isSafeContentName(s.get<std::string>()))
      throw SceneFileError(list.string() + ": bad scene name " + s.dump());
    buildList_.push_back(s.get<std::string>());
  }
}

// For ["Menu", "Hall"], "Hall" gives 1 and an unlisted name -1; a duplicate gets its first
// position.
int SceneManager::buildIndexOf(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : int(it - buildList_.begin());
}

std::filesystem::path SceneManager::sceneFile(const std::string& name) const {
  return contentDir_ / "scenes" / (name + ".json");
}

void SceneManager::loadNow(World& world, const std::string& name) {
  if (!isSafeContentName(name)) throw SceneFileError("refused scene name '" + name + "'");
  auto file = sceneFile(name);
  try {
    if (!contentFile(contentDir_ / "scenes", name, ".json", "scene"))
      throw SceneFileError("no scene '" + name + "' (looked for " + file.string() + ")");
  } catch (const ResourceError& e) {
    throw SceneFileError(e.what());
  }
  nlohmann::json desc = readJsonFile(file);  // a malformed file leaves the current scene alone

  // Systems hear of the unload while the old objects still exist.
  for (auto& s : world.systems()) s->sceneUnloading(world);
  world.scene().clearForLoad();
  world.scene().setIdentity(name, buildIndexOf(name));
  try {
    world.scene().setSettings(buildSceneFile(world.scene(), desc, file.string(), prefabs_));
  } catch (...) {
    world.scene().clearForLoad();  // no half-built scene
    // Rethrowing keeps the exact type, so an UnknownField reaches the caller with its fields.
    throw;
  }
  world.scene().flushDestroyed();  // survivors the new copies replaced go before the first frame
  try {
    world.notifySceneLoaded();
  } catch (const ContentError& e) {
    // A system refused the scene's settings: the file is at fault.
    world.scene().clearForLoad();
    throw SceneFileError(file.string() + ": " + e.what());
  }
}

}  // namespace engine
