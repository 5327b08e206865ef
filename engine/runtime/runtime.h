#pragma once
// Puts a World together: every engine system, every registered component type, the content
// loader. The desktop program, the headless runner, tests and benchmarks all start here.
#include <cstdint>
#include <filesystem>

namespace engine {

class SettingsStore;
class World;

struct EngineOptions {
  std::filesystem::path contentDir;  // the content folder (scenes, prefabs, resources)
  bool headless = true;              // no window, no sound device
  std::uint64_t seed = 1;
  SettingsStore* settings = nullptr;  // not owned
};

// The content folder: $LH_CONTENT_DIR if set, else the one the build was made from.
std::filesystem::path defaultContentDir();

// Registers the engine's own component types (idempotent).
void registerEngineComponents();

// Installs the engine systems and the content loader into `world`.
void installEngine(World& world, const EngineOptions& options);

}  // namespace engine
