/*
 * Hooks a world's loading by scene name and its scene's template factory to one SceneManager,
 * which both callbacks hold by raw pointer and so need alive.
 */
#include "engine/io/content.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"

namespace engine {

void installContent(World& world, const std::filesystem::path& contentDir) {
  auto* manager = world.system<SceneManager>();
  if (!manager) manager = world.addSystem<SceneManager>(contentDir);
  world.setSceneLoader([manager](World& w, const std::string& name) {
    try {
      manager->loadNow(w, name);
    } catch (const std::exception& e) {
      // A load asked for during play: report it and keep running what is there.
      log::error("scene load failed: ", e.what());
    }
  });
  // Nothing is caught here, unlike in the loader above: a bad prefab leaves the factory as an
  // exception.
  world.scene().setTemplateFactory([manager](Scene& scene, const Template& t, bool& activeAfter) {
    nlohmann::json desc = {{"prefab", t.prefab}};
    return buildObject(scene, desc, manager->prefabs().fileName(t.prefab), manager->prefabs(), activeAfter);
  });
}

}  // namespace engine
