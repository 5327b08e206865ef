// A piece of furniture knocked over two rooms away from her: she hears it, walks to the noise,
// searches there, walks on, and 15 s after she reached it the piece stands at home again.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/common/game_settings.h"
#include "game/pursuer/morga_tuning.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

constexpr const char* kPiece = "Furniture/FurniturePieces/LitetBordVR";  // the living-room side table
constexpr vec3 kHome{5.0f, 0.4f, 5.0f};
constexpr double kTidyUp = 15;               // she starts the tidy-up this long after reaching a noise
constexpr vec3 kKitchen{25.0f, 0.0f, 5.0f};  // kitchen, hall, living room: two rooms from the table

TEST(PursuerNoise, AFallenTableTwoRoomsAwayBringsHerToSearchAndIsTidiedBack) {
  PursuerHouse house(game::kNormal);
  house.putPlayerAway();
  ASSERT_TRUE(house.agent().warp(kKitchen));
  house.tw().frames(2);

  // Knocked off its feet: free, lifted and tipped over, so its top meets the floor.
  engine::Object& table = house.at(kPiece);
  table.getComponent<engine::Rigidbody>()->isKinematic = false;
  table.transform().setPositionAndRotation(kHome + vec3(0, 0.5f, 0), engine::quatFromEuler({0, 0, 80}));
  ASSERT_TRUE(house.runUntilTrue(3, [&] { return house.morga->morgaHearObject; })) << "the fall made no noise";
  engine::Object* marker = house.tw().scene().find(game::morga::kMarker);
  ASSERT_NE(marker, nullptr);
  EXPECT_LT(glm::distance(marker->transform().position(), kHome), 1.5f) << "marked where the table fell";
  EXPECT_TRUE(house.runUntilTrue(0.5, [&] { return house.morga->target.get() == marker; })) << house.morga->situation;

  ASSERT_TRUE(house.runUntilTrue(60, [&] { return house.morga->startTimerSearch; })) << house.morga->situation;
  const double arrived = house.now();
  EXPECT_LT(glm::distance(house.herFeet(), marker->transform().position()), game::morga::kArrival);
  // The fallen piece has settled under its tidy-up name while she searches.
  house.runUntil(arrived + 5);
  EXPECT_NE(house.tw().scene().find("LitetBordVR(Clone)"), nullptr);

  // She walks on after her search. The tidy-up starts 15 s after she arrived: the fallen table
  // goes, a fresh one stands at home and takes the plain name half a second later.
  ASSERT_TRUE(house.runUntilTrue(30, [&] {
    return !house.morga->startTimerSearch && house.morga->target && house.morga->target->name().rfind("Nav", 0) == 0;
  })) << house.morga->situation;
  house.runUntil(arrived + kTidyUp - 0.3);
  engine::Object* fallen = house.tw().scene().find("LitetBordVR(Clone)");
  ASSERT_NE(fallen, nullptr);
  EXPECT_LT(fallen->transform().up().y, 0.5f) << "still lying on its side where it fell";
  house.runUntil(arrived + kTidyUp + 0.1);
  engine::Object* fresh = house.tw().scene().find("LitetBordVR(Clone)");
  ASSERT_NE(fresh, nullptr) << "the fresh table, not yet renamed";
  EXPECT_LT(glm::distance(fresh->transform().position(), kHome), 0.05f);
  EXPECT_GT(fresh->transform().up().y, 0.99f);
  house.runUntil(arrived + kTidyUp + 0.6);
  engine::Object* back = house.tw().scene().find("LitetBordVR");
  ASSERT_NE(back, nullptr) << "no table under its own name";
  EXPECT_EQ(house.tw().scene().find("LitetBordVR(Clone)"), nullptr);
  EXPECT_LT(glm::distance(back->transform().position(), kHome), 0.05f);
  EXPECT_GT(back->transform().up().y, 0.99f) << "standing";
}

}  // namespace
}  // namespace pursuer_scenario

namespace pursuer_scenario {
namespace {

// A vase dropped where she is not (the copy the drop puts down, as the hand makes it): it lands,
// she hears it and walks to where it fell. The items the layout lays out, lying there already
// when the morning switches them on, are no noise.
TEST(PursuerNoise, ADroppedVaseCallsHerAndTheLaidOutItemsDoNot) {
  PursuerHouse house(game::kNormal);
  house.putPlayerAway();
  ASSERT_TRUE(house.agent().warp(kKitchen));
  house.tw().frames(2);
  EXPECT_FALSE(house.morga->morgaHearObject) << "a laid-out item called her";

  const vec3 dropped{5.0f, 1.2f, 8.0f};  // the living room, two rooms from her
  house.tw().scene().instantiate(engine::Template{"newvas"}, dropped, engine::quat(1, 0, 0, 0));
  ASSERT_TRUE(house.runUntilTrue(3, [&] { return house.morga->morgaHearObject; })) << "the vase landed silently";
  engine::Object* marker = house.tw().scene().find(game::morga::kMarker);
  ASSERT_NE(marker, nullptr);
  EXPECT_LT(glm::distance(marker->transform().position(), vec3(dropped.x, 0, dropped.z)), 1.0f);
  EXPECT_TRUE(house.runUntilTrue(60, [&] { return house.morga->startTimerSearch; })) << house.morga->situation;
  EXPECT_LT(glm::distance(house.herFeet(), marker->transform().position()), game::morga::kArrival);
}

}  // namespace
}  // namespace pursuer_scenario
