// The hunt: chase pace by difficulty, losing sight and searching, what starts a hunt at Practice,
// the trap after a search, and the capture range on the stairs.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/state/player_caught.h"
#include "tests/game/pursuer/morga_rig.h"

namespace {

using morga_testing::MorgaRig;
using morga_testing::RigOptions;

struct ChaseRow {
  int difficulty;
  float speed, clipSpeed;
};
class MorgaChase : public ::testing::TestWithParam<ChaseRow> {};

TEST_P(MorgaChase, SeeingHimStartsAChaseAtTheDifficultysPace) {
  MorgaRig rig(RigOptions{.difficulty = GetParam().difficulty});
  // The pace is already chosen when the rig is ready, before she has seen anyone; the chase below
  // only applies it.
  EXPECT_FLOAT_EQ(rig.ai->morgasVarSpeed, GetParam().speed);
  rig.ai->seePlayer = true;
  rig.run(0.5);
  EXPECT_TRUE(rig.ai->morgaIsFollow);
  EXPECT_TRUE(rig.ai->huntPlayer);
  EXPECT_TRUE(rig.targetIs("Player"));
  EXPECT_FLOAT_EQ(rig.agentSpeed(), GetParam().speed);
  EXPECT_FLOAT_EQ(rig.clips->speed("Walk"), GetParam().clipSpeed);
  EXPECT_FLOAT_EQ(rig.agent->stoppingDistance, 2);
}
// 0 and 4 share a pace, 1 is the slowest and 3 the fastest, and the walk clip speeds up along with
// her.
INSTANTIATE_TEST_SUITE_P(Difficulties, MorgaChase,
                         ::testing::Values(ChaseRow{0, 4.3f, 2.0f}, ChaseRow{1, 3.0f, 1.5f}, ChaseRow{2, 5.0f, 2.7f},
                                           ChaseRow{3, 7.0f, 3.3f}, ChaseRow{4, 4.3f, 2.0f},
                                           ChaseRow{9, 0, 0}),  // unknown: the pace is left as it was
                         [](const auto& info) { return "DiffData" + std::to_string(info.param.difficulty); });

TEST(MorgaChase, SixSecondsOutOfSightTurnIntoAnEightSecondSearch) {
  MorgaRig rig;
  rig.ai->seePlayer = true;
  rig.run(0.2);
  rig.ai->seePlayer = false;
  // Stops 0.2 s short of the 6 s limit to show that she has not given up early; the wait that
  // follows then measures the exact moment.
  rig.run(5.8);
  EXPECT_TRUE(rig.ai->morgaIsFollow) << rig.ai->situationLine();
  const double lost = rig.runUntil([&] { return !rig.ai->morgaIsFollow; }, 0.5);
  ASSERT_GT(lost, 0);
  // The two stretches are added to get the whole time out of sight; 0.05 s allows for about three
  // frames at 60 a second.
  EXPECT_NEAR(5.8 + lost, 6.0, 0.05);
  EXPECT_FALSE(rig.ai->huntPlayer);
  EXPECT_TRUE(rig.ai->startTimerSearch);
  EXPECT_TRUE(rig.ai->MorgaSearching);
  rig.run(0.5);
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 0);
  EXPECT_FALSE(rig.moving());
  EXPECT_EQ(rig.lastClip(), "Look");
  EXPECT_EQ(std::string(rig.ai->situationName()), "searching");
  const double searched = rig.runUntil([&] { return !rig.ai->startTimerSearch; }, 8);
  ASSERT_GT(searched, 0);
  // The half second spent checking her pose belongs to the search, so it is added back before
  // comparing with 8 s.
  EXPECT_NEAR(0.5 + searched, 8.0, 0.05);
  // A moment for her to choose the next waypoint and set off at patrol speed.
  rig.run(0.1);
  EXPECT_TRUE(rig.targetIsWaypoint());
  EXPECT_FLOAT_EQ(rig.agentSpeed(), 1.2f);
}

struct HuntStartRow {
  const char* name;
  bool game::EnemyAIMorga::*flag;
};
class MorgaHuntStart : public ::testing::TestWithParam<HuntStartRow> {};

// The teddy and the car engine call her at every level but Practice.
TEST_P(MorgaHuntStart, HuntsExceptAtPractice) {
  // 4 is Practice; 0 runs the same steps with the opposite result, so a flag that did nothing at
  // all would fail too.
  for (int difficulty : {0, 4}) {
    MorgaRig rig(RigOptions{.difficulty = difficulty});
    rig.ai->*GetParam().flag = true;
    rig.run(0.2);
    EXPECT_EQ(rig.ai->morgaIsFollow, difficulty != 4) << "DiffData " << difficulty;
    EXPECT_EQ(rig.ai->huntPlayer, difficulty != 4) << "DiffData " << difficulty;
  }
}
INSTANTIATE_TEST_SUITE_P(Calls, MorgaHuntStart,
                         ::testing::Values(HuntStartRow{"teddy", &game::EnemyAIMorga::playerHaveTeddy},
                                           HuntStartRow{"carEngine", &game::EnemyAIMorga::playerStartCar}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten seconds after a fruitless search she stops and drops a bear trap, except at Practice.
TEST(MorgaSearch, DropsATrapTenSecondsAfterTheSearchExceptAtPractice) {
  for (int difficulty : {0, 4}) {
    MorgaRig rig(RigOptions{.difficulty = difficulty});
    // The template's name and the drop point are all the trap needs here.
    rig.ai->bearTrap.prefab = "BearTrap";
    rig.ai->bearTrapSP = rig.point("BearTrapSP", {1, 0, 0});
    // Puts her straight into the search, skipping the chase that would normally lead to it.
    rig.ai->startTimerSearch = rig.ai->MorgaSearching = true;
    // Just past the 8 s search, so the count to the trap has begun by the time the loop starts.
    rig.run(8.1);
    ASSERT_FALSE(rig.ai->startTimerSearch);
    // Remembers that the flag was ever up, since it rises and falls again inside the loop and is
    // down by the end.
    bool dropping = false;
    // 780 frames make 13 s, one more than the 12 s the whole drop takes.
    for (int i = 0; i < 13 * 60; ++i) {  // 10 s, then 1 s, the trap, 1 s
      rig.tw.frames(1);
      dropping = dropping || rig.ai->droppingBeartrap;
    }
    EXPECT_EQ(dropping, difficulty != 4) << "DiffData " << difficulty;
    // An instance carries its template's name plus "(Clone)", which is how the dropped trap is
    // found.
    EXPECT_EQ(rig.tw.scene().find("BearTrap(Clone)") != nullptr, difficulty != 4) << "DiffData " << difficulty;
    EXPECT_FALSE(rig.ai->droppingBeartrap);
  }
}

struct ReachRow {
  const char* name;
  bool onStairs;  // she stands on "StairColliderC"; otherwise she has come off the stairs onto "Golv"
  float playerDistance;
  bool caught;
};
class MorgaReach : public ::testing::TestWithParam<ReachRow> {};

TEST_P(MorgaReach, StairsWidenHerReach) {
  const ReachRow& row = GetParam();
  MorgaRig rig;
  engine::Object* stairs = rig.tw.create("StairColliderC");
  // The box is 0.1 tall and centred at 0.05, so it rests on height 0 with its top at 0.1, directly
  // under her.
  stairs->transform().setPosition({0, 0.05f, 0});
  stairs->addComponent<engine::BoxCollider>()->size = {2, 0.1f, 2};
  // With no speed and herself as the target she cannot walk off the stairs before the reach is
  // read.
  rig.agent->speed = 0;
  rig.ai->target = rig.morga;  // stay put
  rig.tw.frames(2);
  ASSERT_FLOAT_EQ(rig.ai->attackDistance, 4.5f);
  if (!row.onStairs) {
    // Taking the stairs away is how she comes off them: the next steps find the floor beneath her
    // and her reach drops from 4.5 to 4.0.
    rig.tw.scene().destroy(stairs);
    rig.tw.frames(2);
    ASSERT_FLOAT_EQ(rig.ai->attackDistance, 4.0f);
  }
  // Eye to eye, level: her eye is 0.25 ahead of her centre, and she faces +x.
  rig.player->transform().setPosition({0.25f + row.playerDistance, 0, 0});
  // Set only once he is in place, so the capture is judged at the row's distance.
  rig.ai->seePlayer = true;
  rig.tw.frames(2);
  EXPECT_EQ(rig.ai->playerGetCaught, row.caught) << rig.ai->distance;
  auto* taken = rig.player->getComponent<game::playerCaught>();
  EXPECT_EQ(taken->morgaTakePlayer, row.caught) << "her capture raises the player's request; his side ends the day";
}
// 4.3 lies between the two reaches, so the same distance catches him from the stairs and misses
// from the floor; 3.9 shows that the floor still allows a capture under 4.0.
INSTANTIATE_TEST_SUITE_P(Ground, MorgaReach,
                         ::testing::Values(ReachRow{"StairsAt4_3", true, 4.3f, true},
                                           ReachRow{"FloorAt4_3", false, 4.3f, false},
                                           ReachRow{"FloorAt3_9", false, 3.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
