// The host bridge: every state code kept in order, one bridge per world however often the game
// is installed, and a component's report through a world without one counted as a fault.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/host/host_bridge.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

class Reporter final : public engine::Component {
  COMPONENT_TYPE(Reporter)
};

TEST(HostBridge, KeepsEveryCodeInOrderAcrossSceneLoads) {
  TestWorld tw;
  game::HostBridge* bridge = tw.world().system<game::HostBridge>();
  ASSERT_NE(bridge, nullptr) << "the game gives every world its bridge";
  EXPECT_EQ(&game::installHostBridge(tw.world()), bridge) << "installing again keeps the one bridge";

  auto* reporter = tw.add<Reporter>("Reporter");
  game::changeHostState(*reporter, game::host_state::kRunEnded);
  game::changeHostState(*reporter, game::host_state::kRunEnded);
  tw.loadScene("Menu");
  bridge->changeState(game::host_state::kMainMenu);
  EXPECT_EQ(bridge->states(), (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

TEST(HostBridge, AReportWithoutABridgeIsAFault) {
  engine::World world;
  auto* reporter = world.scene().createObject("Reporter", nullptr)->addComponent<Reporter>();
  game::changeHostState(*reporter, game::host_state::kMainMenu);
  EXPECT_EQ(world.errorCount(), 1u);
}

}  // namespace
