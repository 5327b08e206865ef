// A lost run in the real house: the game over tells the host the run has ended, then that the
// menu is coming, and the menu loads; for a pursuer's cutscene and for Practice's own.
#include <gtest/gtest.h>

#include <vector>

#include "game/host/host_bridge.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

struct Row {
  const char* name;
  int difficulty;
  const char* cutscene;
  double tail;  // seconds of the cutscene before its shared tail
};

class GameOver : public ::testing::TestWithParam<Row> {};

TEST_P(GameOver, EndsInTheMenuAfterReportingTheRunsEndThenTheMenu) {
  const Row row = GetParam();
  House house([&](game::GameSettings& s) {
    s.chooseDifficulty(row.difficulty);
    s.setDiffGOsceneData(1);
  });
  house.runUntil(kHandOver + 1);
  house.days->daysCounter = 6;  // a capture on the last day
  house.endTheDay();
  ASSERT_EQ(house.dead->lastCutscene, row.cutscene);
  const game::HostBridge& bridge = *house.tw().world().system<game::HostBridge>();
  house.tw().run(row.tail + 3.0);
  EXPECT_EQ(bridge.states(), (std::vector<int>{game::host_state::kRunEnded})) << "with the game-over words";
  EXPECT_EQ(house.tw().scene().name(), "Scene");

  house.tw().run(5.0);
  EXPECT_EQ(bridge.states(), (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(house.tw().scene().name(), "Menu") << "the run ends in the menu";
  EXPECT_FLOAT_EQ(house.tw().time().timeScale, 1);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, GameOver,
                         ::testing::Values(Row{"Guillotine", game::kNormal, "startEndScene2", 15.5},
                                           Row{"Practice", game::kPractice, "gameOverNoMorga", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
