#pragma once
// Registers the music faders' companions: the night sound and its zones, the ambience zones, the
// sound switches and the apparition at the cradle.
namespace engine {
class ComponentRegistry;
}

namespace game {
void registerMusicComponents(engine::ComponentRegistry& registry);
}
