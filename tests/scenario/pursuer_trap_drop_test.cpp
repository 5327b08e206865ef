// A fruitless search in the real house: 10 s after she gives up she stops and drops a bear trap
// in front of her (never in Practice). A day end leaves an armed trap lying and removes one that
// has sprung.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "game/pursuer/morga_tuning.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

constexpr vec3 kKitchen{25.0f, 0.0f, 5.0f};
constexpr vec3 kNoiseInTheHall{15.0f, 0.0f, 5.0f};
constexpr double kTrapAfterSearch = 10 + 1;  // her wait, then a second's stop before it drops
constexpr const char* kTrap = "BearTrap(Clone)";

struct TrapRow {
  const char* name;
  int difficulty;
  bool trap;
};
class FruitlessSearch : public ::testing::TestWithParam<TrapRow> {};

TEST_P(FruitlessSearch, EndsWithABearTrapTenSecondsLaterExceptInPractice) {
  const TrapRow& row = GetParam();
  PursuerHouse house(row.difficulty);
  house.putPlayerAway();
  ASSERT_TRUE(house.agent().warp(kKitchen));
  house.tw().frames(2);
  // A noise in the hall, marked as a noise source marks it.
  house.tw().scene().instantiate(engine::Template{"TempNavObjects"}, kNoiseInTheHall, engine::quat(1, 0, 0, 0));
  house.morga->morgaHearObject = true;

  ASSERT_TRUE(house.runUntilTrue(60, [&] { return house.morga->startTimerSearch; })) << house.morga->situation;
  ASSERT_TRUE(house.runUntilTrue(game::morga::kSearch + 1, [&] { return !house.morga->startTimerSearch; }));
  const double gaveUp = house.now();
  auto trap = [&] { return house.tw().scene().find(kTrap); };
  ASSERT_FALSE(house.runUntilTrue(kTrapAfterSearch - 0.1, [&] { return trap() != nullptr; })) << "too early";
  EXPECT_TRUE(house.morga->droppingBeartrap == row.trap) << "she stops to drop it";
  const bool dropped = house.runUntilTrue(row.trap ? 0.2 : 5, [&] { return trap() != nullptr; });
  ASSERT_EQ(dropped, row.trap);
  EXPECT_TRUE(house.tw().scene().findAllWithTag("BearTrapActivated").empty());
  if (!row.trap) return;

  const double droppedAt = house.now();
  engine::Object* dropped_trap = trap();
  EXPECT_EQ(dropped_trap->tag(), "beartrap") << "armed";
  EXPECT_LT(glm::distance(dropped_trap->transform().position(), house.herFeet()), 1.2f) << "in front of her";
  EXPECT_LT(dropped_trap->transform().position().y, 0.3f) << "on the floor";

  house.endTheDay();
  EXPECT_EQ(trap(), dropped_trap) << "an armed trap stays through a day end";
  ASSERT_TRUE(house.runUntilTrue(20, [&] { return house.morga->enabled(); })) << "the next morning's hand-over";
  dropped_trap->setTag("BearTrapActivated");  // sprung, as it is once it holds him
  house.endTheDay();
  house.tw().frames(1);
  EXPECT_EQ(trap(), nullptr) << "the day end removes a sprung trap";
  EXPECT_EQ(house.days->daysCounter, 3);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << row.name << ": gave up at " << gaveUp << " s, the trap dropped " << droppedAt - gaveUp << " s later\n";
}
INSTANTIATE_TEST_SUITE_P(Levels, FruitlessSearch,
                         ::testing::Values(TrapRow{"Normal", game::kNormal, true},
                                           TrapRow{"Practice", game::kPractice, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pursuer_scenario
