/*
 * Turns a prefab name into its parsed JSON and keeps each description after the first successful
 * read. A name passes the character check and then contentFile()'s folder check before its file is
 * opened, and a refusal from either leaves get() as a SceneFileError.
 */
#include "engine/io/prefab_library.h"

#include "engine/io/resources.h"
#include "engine/io/scene_file.h"

namespace engine {

bool isSafeContentName(std::string_view name) {
  if (name.empty() || name.size() > 100) return false;
  for (char c : name) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == ' ';
    if (!ok) return false;
  }
  return name.front() != ' ';
}

std::string PrefabLibrary::fileName(std::string_view name) const {
  return (folder_ / (std::string(name) + ".json")).string();
}

// Looks at the name and the file only. The JSON is not read, so get() can still fail after a true.
bool PrefabLibrary::exists(std::string_view name) const {
  try {
    return isSafeContentName(name) && contentFile(folder_, name, ".json", "prefab").has_value();
  } catch (const ResourceError&) {
    return false;  // refused: get() says why
  }
}

const nlohmann::json& PrefabLibrary::get(std::string_view name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  if (!isSafeContentName(name))
    throw SceneFileError("refused prefab name '" + std::string(name) +
                         "': a prefab name is letters, digits, spaces, '_' and '-'");
  std::string file = fileName(name);
  std::optional<std::filesystem::path> found;
  try {
    found = contentFile(folder_, name, ".json", "prefab");
  } catch (const ResourceError& e) {
    throw SceneFileError(e.what());
  }
  if (!found) throw SceneFileError("no prefab '" + std::string(name) + "' (looked for " + file + ")");
  nlohmann::json desc = readJsonFile(file);
  if (!desc.is_object()) throw SceneFileError(file + ": a prefab file holds one object");
  // Map nodes do not move, so the returned reference survives later inserts. The scene reader
  // relies on this when one prefab pulls in another while the first is still being read.
  return cache_.emplace(std::string(name), std::move(desc)).first->second;
}

}  // namespace engine
