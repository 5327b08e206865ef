// The return to the menu: the house is covered and its pursuer and options put away, time runs
// at normal speed, the host hears the menu is coming, and the menu loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/host/host_bridge.h"
#include "game/state/fetch_ads.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Rig {
  TestWorld tw;
  engine::Object* black = tw.create("BlackScreen");
  engine::Object* options = tw.create("OptionMenuIG");
  engine::Object* morga = tw.create("MorgaParent");
  game::FetchAds* ads = tw.add<game::FetchAds>("GameController");

  Rig() {
    black->setActive(false);
    ads->blackScreen = black;
    ads->optionMenu = options;
    ads->morga = morga;
    tw.time().timeScale = 0;  // a paused game, as the options leave it
  }
  const std::vector<int>& states() { return tw.world().system<game::HostBridge>()->states(); }
};

TEST(FetchAds, ToMainMenuCoversTheHouseAndGoesStraightOnToTheMenu) {
  Rig rig;
  rig.ads->toMainMenu();
  EXPECT_TRUE(rig.black->activeSelf());
  EXPECT_FALSE(rig.options->activeSelf());
  EXPECT_FALSE(rig.morga->activeSelf());
  EXPECT_FLOAT_EQ(rig.tw.time().timeScale, 1);
  EXPECT_EQ(rig.states(), (std::vector<int>{game::host_state::kMainMenu}));
  rig.tw.frames(1);
  EXPECT_EQ(rig.tw.scene().name(), "Menu");
  EXPECT_EQ(rig.tw.world().errorCount(), 0u);
}

TEST(FetchAds, ReadyToMainMenuAloneLeavesTheHouseAsItIs) {
  Rig rig;
  rig.ads->readyToMainMenu();
  EXPECT_FALSE(rig.black->activeSelf()) << "only toMainMenu covers the house";
  EXPECT_TRUE(rig.morga->activeSelf());
  EXPECT_FLOAT_EQ(rig.tw.time().timeScale, 1);
  EXPECT_EQ(rig.states(), (std::vector<int>{game::host_state::kMainMenu}));
  EXPECT_TRUE(rig.tw.world().sceneLoadPending());
}

}  // namespace
