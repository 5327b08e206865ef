#pragma once
// The game's side of the channel to the application that hosts it. The game reports moments of
// a run as state codes and expects nothing back. The bridge lives with the world, not with a
// scene, so a code sent just before a scene load is still there after it.
#include <vector>

#include "engine/core/world.h"

namespace engine {
class Component;
}

namespace game {

// The state codes the game reports.
namespace host_state {
inline constexpr int kMainMenu = 1;       // the main menu is about to load
inline constexpr int kHouse = 2;          // the house is about to load
inline constexpr int kRunEnded = 3;       // a run has ended
inline constexpr int kPlayPressed = 4;    // Play was pressed in the main menu
inline constexpr int kSecondStart = 5;    // the second start button was pressed
inline constexpr int kOptionsOpened = 6;  // the in-game options were opened
}  // namespace host_state

class HostBridge final : public engine::System {
 public:
  // Logged at info level; kept, in order, for whoever inspects the run.
  void changeState(int code);
  const std::vector<int>& states() const { return states_; }

 private:
  std::vector<int> states_;
};

// Gives the world its bridge (once; a second call keeps the first).
HostBridge& installHostBridge(engine::World& world);

// Sends `code` through the bridge of `from`'s world; a world without a bridge is a fault,
// reported to that world.
void changeHostState(const engine::Component& from, int code);

}  // namespace game
