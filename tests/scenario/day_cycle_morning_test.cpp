// The first morning in the real house: the run's layout, the fog, and control handed over about
// 22 s after the house was entered.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;

constexpr int kLayoutSizes[] = {7, 5, 6, 7, 7};

// Which layouts have every one of their objects on.
std::vector<int> layoutsOn(House& house) {
  std::vector<int> on;
  for (int layout = 1; layout <= 5; ++layout) {
    int active = 0;
    for (int item = 1; item <= kLayoutSizes[layout - 1]; ++item) {
      std::string name = "OP" + std::to_string(layout) + (item == 1 ? std::string() : "_" + std::to_string(item));
      active += house.at("ItemLayouts/Layout" + std::to_string(layout) + "/" + name).activeSelf();
    }
    if (active == kLayoutSizes[layout - 1])
      on.push_back(layout);
    else
      EXPECT_EQ(active, 0) << "layout " << layout << " is partly on";
  }
  return on;
}

TEST(FirstMorning, LayoutIsDrawnAndStoredAndTheNextRunTakesTheNext) {
  int drawn = 0;
  {
    House house;
    house.tw().frames(1);
    drawn = house.settings().randomNR();
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 5);
    EXPECT_EQ(house.days->RandomNR, drawn);
    EXPECT_EQ(layoutsOn(house), std::vector<int>{drawn});
  }
  House next([&](game::GameSettings& s) { s.setRandomNR(drawn); });
  next.tw().frames(1);
  EXPECT_EQ(layoutsOn(next), std::vector<int>{drawn});
  EXPECT_EQ(next.settings().randomNR(), drawn % 5 + 1);
}

TEST(FirstMorning, FogByEitherKey) {
  struct Case {
    bool extreme;
    int option;
    bool fog;
  };
  for (Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}}) {
    House house([&](game::GameSettings& s) {
      if (c.extreme) s.chooseDifficulty(game::kExtreme);
      s.setFogOnOff(c.option);
    });
    house.tw().frames(1);
    EXPECT_EQ(engine::renderOf(house.tw().world())->fog.enabled, c.fog) << c.extreme << " " << c.option;
  }
}

TEST(FirstMorning, ControlIsHandedOverAbout22SecondsIn) {
  House house;
  house.runUntil(6.0);
  EXPECT_GT(house.component<engine::Image>("Canvas/Titles/Day1Text/Day1").alpha(), 0.3f) << "the first title";
  house.runUntil(20.8);
  EXPECT_FALSE(house.at("Player").activeSelf()) << "still in bed";
  EXPECT_FALSE(house.morga->enabled());
  EXPECT_FALSE(house.at("Canvas/Titles/Day1Text").activeSelf());

  house.runUntil(day_cycle_scenario::kHandOver - 0.3);
  EXPECT_TRUE(house.at("Player").activeSelf()) << "up, while the joystick fades in";
  EXPECT_FALSE(house.morga->enabled());

  house.runUntil(day_cycle_scenario::kHandOver + 0.2);
  EXPECT_TRUE(house.at("Player").activeSelf());
  EXPECT_FALSE(house.at("PlayerInBed").activeSelf());
  EXPECT_TRUE(house.at("Canvas/Controls/JoystickParent").activeSelf());
  EXPECT_FLOAT_EQ(house.component<engine::Image>("Canvas/Controls/JoystickParent/Joystick").alpha(), 0.5f);
  EXPECT_FLOAT_EQ(house.component<engine::Image>("Canvas/Controls/JoystickParent/JoystickRing").alpha(), 0.5f);
  EXPECT_TRUE(house.morga->enabled()) << "the pursuer's logic is on";
  EXPECT_LT(house.component<engine::Image>("Canvas/Overlays/BlackScreen").alpha(), 0.01f);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

}  // namespace
