/*
 * Declares the single call that registers every pursuer component group.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerPursuerComponents(engine::ComponentRegistry& registry);
}
