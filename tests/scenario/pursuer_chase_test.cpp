// She sees the player down the hall, or through the open kitchen door, chases him (through the
// doorway) and catches him, and the capture ends the day.
// A player hiding in a room she does not enter, behind its shut door, is not found.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animation.h"
#include "game/common/game_settings.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

TEST(PursuerChase, SeenInTheHallHeIsChasedAndCaughtAndTheDayEnds) {
  PursuerHouse house(game::kNormal);
  // She stands in the stair hall's doorway looking down the hall; he is at its far end.
  ASSERT_TRUE(house.agent().warp({15.0f, 0.0f, 11.0f}));
  house.morga->transform().setRotation(engine::quatFromEuler({0, 180, 0}));
  house.placePlayer({15.0f, 0.0f, 2.0f}, 0);
  ASSERT_TRUE(house.runUntilTrue(3, [&] { return house.morga->seePlayer; })) << house.morga->situation;
  ASSERT_TRUE(house.runUntilTrue(2, [&] { return house.morga->morgaIsFollow; })) << house.morga->situation;
  EXPECT_GT(house.agent().speed, 2.0f) << "she runs after him";

  ASSERT_TRUE(house.runUntilTrue(20, [&] { return house.morga->playerGetCaught; })) << house.morga->situation;
  EXPECT_TRUE(house.runUntilTrue(15, [&] { return house.end->enDayStart || house.days->daysCounter >= 2; }))
      << "the capture did not end the day";
}

TEST(PursuerChase, SeenThroughTheOpenKitchenDoorSheFollowsHimThroughItAndCatchesHim) {
  PursuerHouse house(game::kNormal);
  engine::Object* door = house.tw().scene().findPath("Doors/DoorKitchen/Door");
  ASSERT_NE(door, nullptr);
  door->getComponent<engine::Animation>()->play("InnerdoorOpen");
  ASSERT_TRUE(house.runUntilTrue(3, [&] { return door->tag() == "innerdoorOpen"; })) << door->tag();

  // She stands in the hall facing the open door; he is in the kitchen beyond it.
  ASSERT_TRUE(house.agent().warp({15.0f, 0.0f, 5.0f}));
  house.morga->transform().setRotation(engine::quatFromEuler({0, 90, 0}));
  house.placePlayer({28.0f, 0.0f, 5.0f}, 90);  // past her reach from the doorway
  ASSERT_TRUE(house.runUntilTrue(3, [&] { return house.morga->seePlayer; })) << house.morga->situation;
  ASSERT_TRUE(house.runUntilTrue(2, [&] { return house.morga->morgaIsFollow; })) << house.morga->situation;

  float furthest = house.herFeet().x;
  ASSERT_TRUE(house.runUntilTrue(20, [&] {
    furthest = std::max(furthest, house.herFeet().x);
    return house.morga->playerGetCaught;
  })) << house.morga->situation;
  EXPECT_GT(furthest, 20.8f) << "she caught him without coming through the doorway";
  EXPECT_TRUE(house.runUntilTrue(15, [&] { return house.end->enDayStart || house.days->daysCounter >= 2; }))
      << "the capture did not end the day";
}

TEST(PursuerChase, APlayerBehindAShutDoorInARoomSheDoesNotEnterIsNotFound) {
  PursuerHouse house(game::kNormal);
  // The sauna: no waypoint in it, its door shut. He stands inside, away from the door.
  house.placePlayer({25.0f, -3.6f, 3.0f}, 0);
  Watch watch;
  house.watchFor(240, watch);
  EXPECT_FALSE(house.morga->playerGetCaught);
  EXPECT_FALSE(house.end->enDayStart);
  EXPECT_FALSE(house.morga->morgaIsFollow) << house.morga->situation;
  EXPECT_GE(watch.arrivals, 4) << "she was patrolling meanwhile";
}

}  // namespace
}  // namespace pursuer_scenario
