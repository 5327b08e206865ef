// The end scene on its own, for each way it can play: which figures and words show, whether the
// fog closes in, when the menu loads, and what is stored of the teddy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/host/host_bridge.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// One way the ending can play. A path in neither list is not checked, so a row names only what
// tells it apart from the others.
struct EndRow {
  const char* name;
  int difficulty;
  int teddyInPlace;
  std::vector<std::string> shown, hidden;
  bool fogClosesIn;
  double menuAt;  // seconds after the scene starts
};
// Test output names the row, not its bytes.
void PrintTo(const EndRow& row, std::ostream* os) { *os << row.name; }

// The four rows cross two difficulties with the teddy in place or not. The teddy picks the camera
// and figures, while Practice changes the closing text, keeps the fog back and holds the menu off
// until 23 s instead of 17.
std::vector<EndRow> endRows() {
  return {
      {"Ordinary",
       game::kNormal,
       0,
       {"Cam1", "Figures/Morga1", "Canvas/TheEndText1"},
       {"Cam2", "Figures/Morga2", "Figures/Morga3Home", "Canvas/TheEndText2"},
       true,
       17},
      {"Teddy",
       game::kNormal,
       1,
       {"Cam2", "Figures/Morga2", "Figures/Teddy", "Canvas/TheEndText1"},
       {"Cam1", "Figures/Morga1", "Figures/MorgaGoneTeddy", "Canvas/TheEndText2"},
       true,
       17},
      {"PracticeOrdinary",
       game::kPractice,
       0,
       {"Cam1", "Figures/Morga3Home", "Canvas/TheEndText2"},
       {"Figures/Morga1", "Canvas/TheEndText1"},
       false,
       23},
      {"PracticeTeddy",
       game::kPractice,
       1,
       {"Cam2", "Figures/Morga2", "Figures/MorgaGoneTeddy", "Figures/Morga3Home", "Canvas/TheEndText2"},
       {"Figures/Teddy", "Figures/Morga2Gone", "Canvas/TheEndText1"},
       false,
       23},
  };
}

class EndScene : public ::testing::TestWithParam<EndRow> {};

TEST_P(EndScene, PlaysItsWayAndHandsBackToTheMenu) {
  const EndRow& row = GetParam();
  TestWorld tw;
  game::GameSettings settings(tw.settings());
  // Both choices are stored before the scene is loaded, so they are already in place when it
  // starts; the single frame after loading lets it act on them.
  settings.chooseDifficulty(row.difficulty);
  settings.setTeddyInPlace(row.teddyInPlace);
  tw.loadScene("EndScene");
  tw.frames(1);
  for (const std::string& path : row.shown) EXPECT_TRUE(tw.scene().findPath(path)->activeSelf()) << path;
  for (const std::string& path : row.hidden) EXPECT_FALSE(tw.scene().findPath(path)->activeSelf()) << path;

  auto* black = tw.scene().findPath("Canvas/BlackScreen")->getComponent<engine::Image>();
  tw.run(3.5);
  EXPECT_FLOAT_EQ(black->alpha(), 0) << "the picture is up after 3 s";
  // Taken at about 3.5 s, as the value the fog must still have 9 s later when it does not close
  // in.
  const float fogAtStart = engine::renderOf(tw.world())->fog.endDistance;
  tw.run(9.0);
  const float fogLater = engine::renderOf(tw.world())->fog.endDistance;
  if (row.fogClosesIn) {
    EXPECT_FLOAT_EQ(fogLater, 0);
  } else {
    EXPECT_FLOAT_EQ(fogLater, fogAtStart);
  }
  EXPECT_EQ(settings.teddyInPlace(), 0) << "no escape remembers the teddy for the next";

  // A reference, not a copy: the same list is read empty before the menu and with its one entry
  // after it.
  const auto& states = tw.world().system<game::HostBridge>()->states();
  // 12.5 s have been played (3.5 + 9), so this stops 0.2 s short of the menu: for 17 it runs 4.3
  // s, to 16.8. The 0.4 s further down then ends at 17.2, which pins the change to within 0.2 s
  // either way.
  tw.run(row.menuAt - 12.5 - 0.2);
  EXPECT_EQ(tw.scene().name(), "EndScene");
  EXPECT_FLOAT_EQ(black->alpha(), 1) << "black again before the menu";
  EXPECT_TRUE(states.empty());
  tw.run(0.4);
  EXPECT_EQ(tw.scene().name(), "Menu");
  EXPECT_EQ(states, (std::vector<int>{game::host_state::kMainMenu}));
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, EndScene, ::testing::ValuesIn(endRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Both samples must fall while the fog is moving; if it had not started, or had already reached 0,
// the difference would come out under 9. The 0.2 allowed is about 0.02 s of closing, for rounding
// to whole frames.
TEST(EndSceneFog, ClosesInAtNineUnitsASecond) {
  TestWorld tw;
  tw.loadScene("EndScene");
  tw.run(7.5);
  const float a = engine::renderOf(tw.world())->fog.endDistance;
  tw.run(1.0);
  const float b = engine::renderOf(tw.world())->fog.endDistance;
  EXPECT_NEAR(a - b, 9.0f, 0.2f);
}

}  // namespace
