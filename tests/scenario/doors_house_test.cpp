// The doors in the real house: a ground-floor inner door opened with the door button, walked
// through while it swings and closed again; a kitchen drawer and the hall cabinet; and every
// door and drawer opened on the first day shut again on the second.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/animation.h"
#include "engine/core/scene.h"
#include "game/doors/door_control_rows.h"
#include "game/doors/door_family.h"
#include "game/doors/open_doors.h"
#include "game/player/camera_follow_example.h"
#include "game/state/reset_day.h"
#include "tests/scenario/day_cycle_house.h"
#include "tests/scenario/player_house.h"

namespace {

using player_scenario::PlayerHouse;
using player_scenario::vec3;

constexpr const char* kButton = "Canvas/Controls/OpenDoorButton";

// Looks up the door control and its button once and keeps plain pointers into the house's scene,
// so the PlayerHouse has to be declared before this and outlive it.
struct Doors {
  explicit Doors(PlayerHouse& house) : h(house) {
    control = h.tw.scene().findPath("Player/CameraShakeAnim/Main Camera/DoorRay")->getComponent<game::openDoors>();
    button = h.tw.scene().findPath(kButton);
  }
  // Stands at `feet` facing `yaw`, looking level, or down at height `aimY` `ahead` metres in front.
  void stand(vec3 feet, float yaw, float ahead = 0, float aimY = 0) {
    // The placing comes first because the pitch below is worked out from the camera's height where
    // he now stands.
    h.place(feet, yaw);
    const float eye = h.camera->transform().position().y;
    // Negative pitch looks down. With the eye 0.62 above aimY and the target 1.55 ahead,
    // atan2(0.62, 1.55) is about 21.8 degrees, so rotationx becomes -21.8. With ahead left at 0
    // the view is level and aimY is ignored.
    h.look->rotationx = ahead > 0 ? -std::atan2(eye - aimY, ahead) * 180.0f / 3.14159265f : 0;
    // Without these frames lastRow() could still name what he faced before he was moved.
    h.frames(3);
  }
  // lastRow() is null when he aims at nothing; the placeholder text keeps the comparison valid and
  // makes a failed one readable.
  std::string aimedAt() const { return control->lastRow() ? std::string(control->lastRow()->tag) : "(nothing)"; }
  void pressTheButton() { h.tw.tap(kButton); }
  engine::Object* leaf(const char* path) { return h.tw.scene().findPath(path); }

  PlayerHouse& h;
  game::openDoors* control = nullptr;
  engine::Object* button = nullptr;
};

// The leaf's tag serves as its state here: closed, then "Untagged" while it moves, then open, and
// the same way back.
TEST(DoorsInTheHouse, TheKitchenDoorOpensWithTheButtonLetsHimThroughWhileItSwingsAndCloses) {
  PlayerHouse h;
  Doors doors(h);
  engine::Object* door = doors.leaf("Doors/DoorKitchen/Door");
  ASSERT_NE(door, nullptr);

  // Yaw 90 faces along +x, so walking straight on raises x from 18.3.
  doors.stand({18.3f, 0, 5.0f}, 90);
  EXPECT_EQ(doors.aimedAt(), "innerdoorClosed");
  ASSERT_TRUE(doors.button->activeInHierarchy()) << "the open button is offered";
  doors.pressTheButton();
  h.frames(2);
  EXPECT_EQ(door->tag(), "Untagged") << "swinging";

  // Straight on into the kitchen while the leaf swings into the hall across his way.
  h.tw.touchDown(0, h.stickPoint({0, 0}));
  // The thumb lands on the stick's centre and gets a frame of its own before it moves, so the push
  // forward is a drag from rest.
  h.frames(1);
  h.tw.touchMove(0, h.stickPoint({0, 1}));
  h.frames(50);
  h.tw.touchUp(0, h.stickPoint({0, 1}));
  h.frames(10);
  // He has to cover 2.5 m from x = 18.3; a leaf that blocked him while swinging would leave him
  // short of this.
  EXPECT_GT(h.feet().x, 20.8f) << "he is through the doorway";
  // With the 2, 1, 50 and 10 frames already played, this makes at least 103 since the press before
  // the open tag is expected.
  h.frames(40);
  EXPECT_EQ(door->tag(), "innerdoorOpen");

  // Back in the hall, facing the open leaf, the same button closes it.
  doors.stand({19.3f, 0, 2.6f}, 0);
  EXPECT_EQ(doors.aimedAt(), "innerdoorOpen");
  doors.pressTheButton();
  h.frames(2);
  EXPECT_EQ(door->tag(), "Untagged");
  h.frames(65);
  EXPECT_EQ(door->tag(), "innerdoorClosed");
  // The component's own flag is checked as well as the tag, since the two are separate records of
  // the same state.
  EXPECT_FALSE(door->getComponent<game::OpenCloseDoors>()->DoorOpen);
}

// Two presses in order, first the lever and then the button behind it, start the small opening;
// the full opening plays only once he walks towards the shelf. Each aim is asserted first, so a
// press that would hit something else ends the test there.
TEST(DoorsInTheHouse, TheLeverAndTheButtonOpenTheWayIntoTheBackOfTheLibrary) {
  PlayerHouse h;
  Doors doors(h);
  engine::Object* panel = doors.leaf("LibraryParts/SecretDoor/SecretDoorLeaf");
  ASSERT_NE(panel, nullptr);

  doors.stand({8.3f, 0, 12.0f}, 90, 1.55f, 1.6f);
  ASSERT_EQ(doors.aimedAt(), "tavelspak");
  doors.pressTheButton();
  doors.stand({1.7f, 0, 14.0f}, -90, 1.55f, 1.4f);
  ASSERT_EQ(doors.aimedAt(), "secretdoorbutton");
  doors.pressTheButton();
  h.frames(2);
  EXPECT_TRUE(panel->getComponent<engine::Animation>()->isPlaying("SecretDoorOpenLittle"));
  // He stays away from the shelf until the small opening has had its time, so the next clip is put
  // down to his approach.
  h.frames(120);  // the bookshelf slides clear

  // Yaw 0 faces along +z: from z = 13 the held stick has to carry him 4 m, past z = 17.
  doors.stand({5.0f, 0, 13.0f}, 0);
  h.tw.touchDown(0, h.stickPoint({0, 0}));
  h.frames(1);
  h.tw.touchMove(0, h.stickPoint({0, 1}));
  h.frames(20);
  EXPECT_TRUE(panel->getComponent<engine::Animation>()->isPlaying("SecretDoorOpen")) << "walking up opens it";
  // The stick is still held from the check above, so he keeps pushing forward while the shelf
  // opens and goes through as soon as there is room.
  h.frames(160);
  h.tw.touchUp(0, h.stickPoint({0, 1}));
  h.frames(5);
  EXPECT_GT(h.feet().z, 17.0f) << "he is in the back of the library";
}

// One row per thing to open. It has two standing places because the moving part is elsewhere once
// open: the drawer is aimed at 1.55 m ahead, at z = 0.76 from 2.31 when shut and at z = 1.21 from
// 2.76 when pulled out, 0.45 m nearer the room.
struct Openable {
  const char* what;
  const char* leaf;
  vec3 openFrom, closeFrom;
  float yawOpen, yawClose;
  float aimY;  // the height the view looks down to
  const char* closedTag;
  const char* openTag;
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const Openable& o, std::ostream* os) { *os << o.what; }

class OpenableInTheHouse : public ::testing::TestWithParam<Openable> {};

TEST_P(OpenableInTheHouse, OpensAndClosesWithTheDoorButton) {
  const Openable& o = GetParam();
  PlayerHouse h;
  Doors doors(h);
  engine::Object* leaf = doors.leaf(o.leaf);
  ASSERT_NE(leaf, nullptr) << o.leaf;
  const float ahead = 1.55f;

  doors.stand(o.openFrom, o.yawOpen, ahead, o.aimY);
  ASSERT_EQ(doors.aimedAt(), o.closedTag);
  doors.pressTheButton();
  // The tag is read only after the movement has had 70 frames to finish; sooner it could still be
  // the one worn while moving.
  h.frames(70);
  EXPECT_EQ(leaf->tag(), o.openTag);

  doors.stand(o.closeFrom, o.yawClose, ahead, o.aimY);
  ASSERT_EQ(doors.aimedAt(), o.openTag);
  doors.pressTheButton();
  h.frames(70);
  EXPECT_EQ(leaf->tag(), o.closedTag);
}

// The name becomes part of the test's name, so each row's `what` must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(DrawerAndCabinet, OpenableInTheHouse,
                         ::testing::Values(Openable{"KitchenDrawer",
                                                    "Furniture/KitchenFurniture/Counter/CounterDrawer1/Loda",
                                                    {21.6f, 0, 2.31f},
                                                    {21.6f, 0, 2.76f},
                                                    180,
                                                    180,
                                                    0.95f,
                                                    "loda1Closed",
                                                    "loda1Open"},
                                           Openable{"HallCabinet",
                                                    "Furniture/HallFurniture/CabinetHall/CabinetHallVitrinR1/Door",
                                                    {12.17f, 0, 8.0f},
                                                    {10.87f, 0, 6.86f},
                                                    -90,
                                                    0,
                                                    1.0f,
                                                    "vitrindoorRclosed",
                                                    "vitrindoorRopen"}),
                         [](const auto& info) { return std::string(info.param.what); });

// Every openable of a kind the day reset closes, opened on day 1, is shut again on day 2.
TEST(DoorsInTheHouse, EverythingOpenedOnDayOneIsClosedOnDayTwo) {
  day_cycle_scenario::House house;
  house.runUntil(day_cycle_scenario::kHandOver + 1);
  auto& reset = house.component<game::resetDay>("GameController");
  std::set<const engine::Object*> resetObjects;
  // Empty entries in the list are passed over. insert().second is false for an object already in
  // the set, which is how a door listed twice is caught.
  for (const auto& door : reset.doors) {
    if (!door) continue;
    EXPECT_TRUE(resetObjects.insert(&door->object()).second) << door->object().path() << " is reset twice";
  }

  std::vector<game::OpenCloseDoor*> opened;
  for (game::OpenCloseDoor* door : house.tw().scene().findComponents<game::OpenCloseDoor>()) {
    const game::DoorMember& m = door->member();
    // The car's lids stay as they are, and the self-closing doors shut themselves.
    if (&m == &game::kBaklucka || &m == &game::kMotorhuv || m.selfCloseAfter > 0) continue;
    EXPECT_TRUE(resetObjects.count(&door->object())) << door->object().path() << " is not in the day reset";
    // The opening clip is played directly, with no aiming or button, so doors anywhere in the
    // house can be opened at once, whatever he could reach.
    door->getComponent<engine::Animation>()->play(m.openClip);
    opened.push_back(door);
  }
  // Guards the loops below: with few or no doors gathered they would pass without having checked
  // much.
  EXPECT_GE(opened.size(), 30u);
  house.tw().run(1.5);
  for (game::OpenCloseDoor* door : opened) EXPECT_EQ(door->tag(), door->member().openTag) << door->object().path();

  house.endTheDay();
  house.tw().run(1.5);
  // The same pointers are used on both days, which holds only while the change of day keeps the
  // scene's objects and does not load the scene anew.
  for (game::OpenCloseDoor* door : opened) {
    SCOPED_TRACE(door->object().path());
    EXPECT_FALSE(door->DoorOpen);
    const std::string& tag = door->tag();
    // The morning of day 2 locks one of the bedrooms again.
    EXPECT_TRUE(tag == door->member().closedTag || tag == "innerdoorLocked") << tag;
  }
}

}  // namespace
