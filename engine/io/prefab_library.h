#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Prefab descriptions from content/prefabs/NAME.json, read once and kept.
class PrefabLibrary {
 public:
  explicit PrefabLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The prefab's root description; throws SceneFileError for an unknown or unsafe name.
  const nlohmann::json& get(std::string_view name);
  std::string fileName(std::string_view name) const;
  bool exists(std::string_view name) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, nlohmann::json, std::less<>> cache_;
};

// Names of scenes and prefabs: letters, digits, space, '_' and '-' only, so no name can reach
// outside the content folder.
bool isSafeContentName(std::string_view name);

}  // namespace engine
