#pragma once
#include <filesystem>

namespace engine {

class World;

// Connects a world to a content folder: scene loading by name, prefabs as templates.
void installContent(World& world, const std::filesystem::path& contentDir);

}  // namespace engine
