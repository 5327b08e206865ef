#pragma once
// Reading content JSON (scenes, prefabs, sound recipes, the manifest, values given on the
// command line). Every error is a SceneFileError naming the source with line and column:
// malformed text, a number too large for a double (1e400), and nesting deeper than
// kMaxJsonDepth. The depth is checked before parsing: copying, comparing or printing a JSON
// value recurses once per level, so a value nested 100,000 deep would exhaust the stack later.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far above any real file (the deepest, an animated scene, nests 19 levels) and enough for the
// 64 levels of children a scene may have (two JSON levels each) with their field values.
constexpr int kMaxJsonDepth = 256;

nlohmann::json parseJsonText(std::string_view text, const std::string& sourceName);
nlohmann::json readJsonFile(const std::filesystem::path& file);

}  // namespace engine
