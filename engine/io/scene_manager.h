#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/prefab_library.h"

namespace engine {

// Loads scenes by name from content/scenes/NAME.json. The build list (content/scenes/build.json,
// {"scenes": [...]}) gives each scene its build index and names the first scene.
class SceneManager final : public System {
 public:
  explicit SceneManager(std::filesystem::path contentDir);

  // Replaces the current scene now: every object not marked persistent is destroyed, then the
  // file is built. A persistent object that survives from an earlier load of the same file is
  // replaced by the file's new copy (Scene::replaceSurvivors), so repeated visits do not pile up. Throws SceneFileError
  // for a refused name, a missing file or a bad file; the old scene is gone by then only if the file was readable JSON.
  void loadNow(World& world, const std::string& name);

  const std::vector<std::string>& buildList() const { return buildList_; }
  std::string firstScene() const { return buildList_.empty() ? std::string() : buildList_.front(); }
  int buildIndexOf(const std::string& name) const;
  std::filesystem::path sceneFile(const std::string& name) const;
  PrefabLibrary& prefabs() { return prefabs_; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

 private:
  std::filesystem::path contentDir_;
  PrefabLibrary prefabs_;
  std::vector<std::string> buildList_;
};

}  // namespace engine
