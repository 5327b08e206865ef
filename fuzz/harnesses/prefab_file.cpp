// Prefab files: the input is content/prefabs/Fuzzed.json, instantiated by a fixed scene twice,
// as written and under overrides (name, transform, a component and a child merged in), and
// stepped one frame. A bad prefab must end in SceneFileError.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "engine/io/scene_file.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_temp.h"
#include "fuzz/support/fuzz_world.h"

namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Plain", "prefab": "Fuzzed"},
  {"name": "Overridden", "prefab": "Fuzzed", "position": [1, 0, 2], "rotation": [0, 90, 0], "scale": 0.5,
   "tag": "Untagged", "active": true,
   "components": [{"type": "BoxCollider", "size": [1, 1, 1]}],
   "children": [{"name": "Hinge", "position": [0, 1, 0]}]},
  {"name": "Holder", "children": [{"name": "Nested", "prefab": "Fuzzed"}]}
]})";

const std::filesystem::path& content() {
  static const std::filesystem::path root = [] {
    const std::filesystem::path& dir = fuzzing::contentFolder("prefab");
    std::ofstream(dir / "scenes" / "Prefabs.json") << kScene;
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::writeBytes(content() / "prefabs" / "Fuzzed.json", data, size);
  try {
    fuzzing::loadAndStep(content(), "Prefabs");
  } catch (const engine::SceneFileError& e) {
    fuzzing::noteRefused(e);  // refused content: the answer the loader owes a bad file.
  }
  return 0;
}
