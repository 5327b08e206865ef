#pragma once
// What --debug-overlay shows over the windowed game, one line each: for now the pursuer's
// situation (the same line `--watch MorgaParent/EnemyAIMorga.situation` prints).
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// Empty when the scene has no pursuer (the menus).
std::vector<std::string> debugOverlayLines(engine::World& world);

}  // namespace app
