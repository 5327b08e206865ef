// Knocked out in the real house: her limp body lies, fades and goes, and she comes back at one
// of her four start poses after her level's countdown; a deadly fall meanwhile brings her back
// without it and ends the day.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/scene.h"
#include "game/player/fps_controller_new.h"
#include "game/state/morga_restart.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

constexpr const char* kBody = "MorgaRagdoll(Clone)";
constexpr double kKnockOutDelay = 3;  // her fall before the limp body appears
constexpr double kBodyLiesAndFades = 10 + 5;

struct KnockOut {
  PursuerHouse& house;
  double hitAt = 0, bodyAt = 0;

  // An ordinary knock-down, as an arrow's hit raises it.
  bool knockDown() {
    hitAt = house.now();
    house.morga->hitByArrow = true;
    if (!house.runUntilTrue(kKnockOutDelay + 1, [&] { return house.tw().scene().find(kBody) != nullptr; }))
      return false;
    bodyAt = house.now();
    return true;
  }
  bool bodyGone() { return house.tw().scene().find(kBody) == nullptr; }
  bool sheIsBack() { return !house.morga->ragdollSpawn && house.at("MorgaParent/MorgaAnim/MorgaBody").activeSelf(); }
  // The start pose she stands at (1..4), or 0.
  int startPose() {
    for (int pose = 1; pose <= 4; ++pose) {
      const vec3 at = house.at("Poses/MorgaStartPos" + std::to_string(pose)).transform().position();
      const vec3 d = house.herFeet() - at;
      if (glm::length(engine::vec2(d.x, d.z)) < 0.3f && std::abs(d.y) < 0.5f) return pose;
    }
    return 0;
  }
};

struct ReturnRow {
  const char* name;
  int difficulty;
  double countdown;  // seconds from the body's end to her return
};
class KnockedOutInTheHouse : public ::testing::TestWithParam<ReturnRow> {};

TEST_P(KnockedOutInTheHouse, TheBodyFadesAndSheReturnsAtAStartPoseAfterHerLevelsCountdown) {
  const ReturnRow& row = GetParam();
  PursuerHouse house(row.difficulty);
  house.putPlayerAway();
  KnockOut ko{house};
  ASSERT_TRUE(ko.knockDown()) << "no limp body";
  EXPECT_NEAR(ko.bodyAt - ko.hitAt, kKnockOutDelay, 0.1);
  EXPECT_FALSE(house.at("MorgaParent/MorgaAnim/MorgaBody").activeSelf()) << "her own body is hidden";
  engine::Object* body = house.tw().scene().find(kBody);
  EXPECT_LT(glm::distance(body->transform().position(), house.herFeet()), 1.5f) << "she lies where she fell";

  ASSERT_TRUE(house.runUntilTrue(kBodyLiesAndFades + 1, [&] { return ko.bodyGone(); }));
  const double goneAt = house.now();
  EXPECT_NEAR(goneAt - ko.bodyAt, kBodyLiesAndFades, 0.1) << "lies, then fades over 5 s";
  EXPECT_FALSE(ko.sheIsBack());
  ASSERT_TRUE(house.runUntilTrue(row.countdown + 1, [&] { return ko.sheIsBack(); }));
  const double backAt = house.now();
  if (row.countdown == 0)
    EXPECT_LE(backAt - goneAt, 1.5 / 60) << "back on the next frame";
  else
    EXPECT_NEAR(backAt - goneAt, row.countdown, 0.05);
  EXPECT_NE(ko.startPose(), 0) << "at " << house.herFeet().x << " " << house.herFeet().y << " " << house.herFeet().z;
  EXPECT_FALSE(house.morga->hitByArrow);
  EXPECT_TRUE(house.morga->enabled());
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << row.name << ": limp body " << ko.bodyAt - ko.hitAt << " s after the hit, gone " << goneAt - ko.bodyAt
            << " s later, she is back " << backAt - goneAt << " s after that at start pose " << ko.startPose() << "\n";
}
INSTANTIATE_TEST_SUITE_P(Levels, KnockedOutInTheHouse,
                         ::testing::Values(ReturnRow{"Hard", game::kHard, 0}, ReturnRow{"Normal", game::kNormal, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Off the back of the roof into the yard after a fall zone, while she lies knocked out on Normal:
// the body fades at once, she is back without the 30 s countdown, and the day ends.
TEST(KnockedOutInTheHouse, ADeadlyFallBringsHerBackAtOnceAndEndsTheDay) {
  PursuerHouse house(game::kNormal);
  house.putPlayerAway();
  KnockOut ko{house};
  ASSERT_TRUE(ko.knockDown());
  house.tw().run(1.0);

  house.placePlayer({5.0f, 11.0f, 23.0f}, 0);                                 // just past the roof's back edge
  house.component<game::FPSControllerNEW>("Player").fallTimerStarted = true;  // what a fall zone does
  const double fellAt = house.now();
  ASSERT_TRUE(house.runUntilTrue(5, [&] { return house.end->enDayStart; })) << "the fall did not end the day";
  EXPECT_LT(house.at("Player").transform().position().y, 3.0f) << "down in the yard";

  ASSERT_TRUE(house.runUntilTrue(7, [&] { return ko.sheIsBack(); })) << "she waits for her countdown";
  const double backAt = house.now();
  EXPECT_LT(backAt - fellAt, 6.0) << "the fade alone, not the 30 s countdown";
  EXPECT_NE(ko.startPose(), 0);
  EXPECT_FALSE(house.component<game::morgaRestart>("GameController").playerFallDead);
  ASSERT_TRUE(house.runUntilTrue(8, [&] { return house.days->daysCounter == 2; })) << "no next day";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << "deadly fall: she is back " << backAt - fellAt << " s after the fall\n";
}

}  // namespace
}  // namespace pursuer_scenario
