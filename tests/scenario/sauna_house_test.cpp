// The sauna room in the real house: inside it he counts as hidden from her; she counts as in the
// sauna while she is inside, and walks out of it only while the door bar is up.
#include <gtest/gtest.h>

#include <string>

#include "game/pursuer/sauna_trigger.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

constexpr vec3 kInTheSauna{25.0f, -3.6f, 5.0f};
constexpr vec3 kCellarPassage{15.0f, -3.6f, 10.0f};

TEST(SaunaRoom, HidesHimWhileHeIsInside) {
  PursuerHouse house(game::kNormal);
  house.morga->setEnabled(false);  // her own step would clear the flag as she looks for him
  house.placePlayer(kInTheSauna, 0);
  house.tw().frames(2);
  EXPECT_TRUE(house.morga->playerHiding);
  house.placePlayer(kCellarPassage, 0);
  house.tw().frames(2);
  EXPECT_FALSE(house.morga->playerHiding);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

struct BarRow {
  const char* name;
  bool barDown;
  bool stillInSauna;  // after she has left the room
};
class SaunaLeaving : public ::testing::TestWithParam<BarRow> {};

TEST_P(SaunaLeaving, SheIsOutOfItOnlyWithTheBarUpAndHerTimersAreWoundBack) {
  const BarRow& row = GetParam();
  PursuerHouse house(game::kNormal);
  house.putPlayerAway();
  house.morga->setEnabled(false);  // the zone alone: her step would count the timers down
  ASSERT_TRUE(house.agent().warp(kInTheSauna));
  house.tw().frames(2);
  EXPECT_TRUE(house.morga->morgaInBastu);
  house.morga->bastuBomNere = row.barDown;
  house.morga->bastuTimer = 3;
  house.morga->bastuDoorTimer = 4;
  ASSERT_TRUE(house.agent().warp(kCellarPassage));
  house.tw().frames(2);
  EXPECT_EQ(house.morga->morgaInBastu, row.stillInSauna);
  EXPECT_FLOAT_EQ(house.morga->bastuTimer, game::BastuTrigger::kBastuTimer);
  EXPECT_FLOAT_EQ(house.morga->bastuDoorTimer, game::BastuTrigger::kBastuDoorTimer);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}
INSTANTIATE_TEST_SUITE_P(Bar, SaunaLeaving, ::testing::Values(BarRow{"Up", false, false}, BarRow{"Down", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pursuer_scenario
