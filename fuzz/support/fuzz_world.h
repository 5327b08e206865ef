#pragma once
// The world the scene and prefab harnesses load into: headless, every engine and game component
// registered (real scenes use both), settings in memory, a fixed seed, and a small content
// folder of its own so each run sees the same prefabs.
#include <filesystem>
#include <string>

namespace fuzzing {

// A content folder under the process's scratch folder: the prefabs of fuzz/content/prefabs and
// an empty scenes folder for the harness to write into. Made once per process.
const std::filesystem::path& contentFolder(const char* harness);

// Loads scene `name` of `contentDir` into a fresh world and plays one frame, so what the file
// set is also started and stepped once. SceneFileError (bad content) propagates.
void loadAndStep(const std::filesystem::path& contentDir, const std::string& name);

}  // namespace fuzzing
