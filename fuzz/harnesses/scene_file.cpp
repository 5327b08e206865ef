// Scene files: the input is content/scenes/Fuzz.json, loaded by name into a fresh world beside
// the fuzz content's prefabs, then stepped one frame. A bad file must end in SceneFileError.
#include <cstddef>
#include <cstdint>

#include "engine/io/scene_file.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_temp.h"
#include "fuzz/support/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& content = fuzzing::contentFolder("scene");
  fuzzing::writeBytes(content / "scenes" / "Fuzz.json", data, size);
  try {
    fuzzing::loadAndStep(content, "Fuzz");
  } catch (const engine::SceneFileError& e) {
    fuzzing::noteRefused(e);  // refused content: the answer the loader owes a bad file.
  }
  return 0;
}
