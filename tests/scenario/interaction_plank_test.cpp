// The plank over the landing's hole in the real house: the loose plank is taken by hand, the zone
// over the hole shows the ghost plank and the place button to a player who walks in holding it,
// and the place button lays it.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/interaction/pick_up.h"
#include "tests/scenario/look_house.h"

namespace {

using engine::vec3;

constexpr const char* kFloor = "CreakingFloors/KnarrandeGolv";
constexpr vec3 kBesideTheLoosePlank{28.0f, 0.0f, 14.2f};  // the plank lies along z from about 15 to 17
constexpr vec3 kOnTheLanding{15.0f, 3.6f, 9.0f};          // a few steps from the hole at (15, 12)

TEST(InteractionPlank, TheLoosePlankIsCarriedToTheHoleAndLaidWithThePlaceButton) {
  look_scenario::LookHouse h;
  engine::Object* floor = h.tw.scene().findPath(kFloor);
  ASSERT_NE(floor, nullptr);
  ASSERT_TRUE(floor->activeInHierarchy()) << "the landing's creaking floor is in the house on a normal day";
  engine::Object* ghost = h.tw.scene().findPath(std::string(kFloor) + "/HighlightedPlanka");
  engine::Object* bridged = h.tw.scene().findPath(std::string(kFloor) + "/PlankaHole");
  engine::Object* placeButton = h.tw.scene().findPath("Canvas/Controls/PlacePlankButton");
  engine::Object* plank = h.tw.scene().findPath("Items/LoosePlank");
  ASSERT_NE(plank, nullptr);

  h.place(kBesideTheLoosePlank, 0);
  ASSERT_TRUE(h.aimAt(*plank)) << "the loose plank is recognised (last handler " << h.pick->lastHandler() << ")";
  h.tw.tap("Canvas/Controls/PickUpButton");
  h.frames(8);
  ASSERT_TRUE(h.pick->have("planka"));

  h.place(kOnTheLanding, 0);
  EXPECT_FALSE(ghost->activeInHierarchy()) << "not shown away from the hole";
  ASSERT_TRUE(h.walkTo(15.0f, 12.0f)) << "he walks onto the hole's zone";
  EXPECT_TRUE(ghost->activeInHierarchy()) << "the ghost plank shows where it will lie";
  EXPECT_TRUE(h.pick->plankaHighlighted);
  EXPECT_TRUE(placeButton->activeInHierarchy());

  h.tw.tap("Canvas/Controls/PlacePlankButton");
  h.frames(8);
  EXPECT_FALSE(h.pick->have("planka")) << "the plank left the hand";
  EXPECT_FALSE(h.tw.scene().findPath("HandHolder/planka")->activeInHierarchy());
  EXPECT_TRUE(bridged->activeInHierarchy()) << "the hole is bridged";
  EXPECT_FALSE(ghost->activeInHierarchy());
  EXPECT_FALSE(placeButton->activeInHierarchy());
  EXPECT_FALSE(h.tw.scene().findPath("Canvas/Controls/DropButton")->activeInHierarchy());
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

}  // namespace
