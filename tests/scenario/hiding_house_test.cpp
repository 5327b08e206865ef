// Hiding in the real house: beside each bed and coffin the hide button shows, a tap hides him
// there and the next brings him out; under a bed the view turns to her when she looks; a capture
// under the bed or in a coffin leaves every hiding flag clear and the buttons at rest next morning.
// Her own decision to look is her hunt's and is not played here: where she would look, her flags
// are written as her hunt writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/player/bed_eyes.h"
#include "game/player/camera_follow_example.h"
#include "game/player/hide_buttons.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;
using E = game::EnemyAIMorga;

constexpr const char* kControls = "Canvas/Controls/";
constexpr const char* kBeds = "Furniture/BedroomFurniture/";

struct PlaceRow {
  const char* name;
  std::string button, zone, stand, view;
  bool E::*hiding;
  bool E::*place;
  float leaveYaw;
};
void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.name; }

PlaceRow bedRow(int n, float leaveYaw, bool E::*place, const char* name) {
  const std::string bed = std::string(kBeds) + "Bed" + std::to_string(n) + "/";
  const std::string k = std::to_string(n);
  return {name,
          std::string(kControls) + "AllBedButtons/BedButton" + k,
          bed + "BedHideZone" + k,
          bed + "BedExit" + k,
          bed + "UnderBed" + k + "/BedCam" + k,
          &E::playerHidingUnderBed,
          place,
          leaveYaw};
}
PlaceRow coffinRow(const std::string& group, const std::string& name, int n, bool E::*hiding, bool E::*place) {
  const std::string at = group + "/" + name;
  return {name == "HouseCoffin" ? "HouseCoffin" : "BackyardCoffin",
          std::string(kControls) + "CoffinButton" + std::to_string(n),
          at + "HideZone",
          at + "PlayerPos",
          at + "Rig/" + name + "Cam",
          hiding,
          place,
          0};
}
const PlaceRow kPlaces[] = {
    bedRow(1, 90, &E::hidingUnderBed1, "Bed1"),
    bedRow(2, 0, &E::hidingUnderBed2, "Bed2"),
    bedRow(3, -90, &E::hidingUnderBed3, "Bed3"),
    coffinRow(std::string(kBeds) + "HouseCoffin", "HouseCoffin", 1, &E::playerHidingInCoffin, &E::hidingInCoffin4),
    coffinRow("YardParts/BackyardCoffin", "BackyardCoffin", 2, &E::playerHidingInCoffinBackyard, &E::hidingInCoffinBY),
};

// Every flag a hiding place sets on her.
bool anyHidingFlag(const E& m) {
  return m.playerHidingUnderBed || m.hidingUnderBed1 || m.hidingUnderBed2 || m.hidingUnderBed3 ||
         m.playerHidingInCoffin || m.playerHidingInCoffinBackyard || m.hidingInCoffin4 || m.hidingInCoffinBY ||
         m.playerHiding || m.playerInHole;
}

bool sameHeading(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 1.0f; }

struct Hiding {
  House h;
  Hiding() {
    h.runUntil(kHandOver + 1);
    h.morga->setEnabled(false);  // she stays where she is, out of the way
  }
  bool shown(const std::string& path) { return h.at(path).activeInHierarchy(); }
  engine::Object& player() { return h.at("Player"); }
  // Walks him up beside the place: his centre on its stand point, inside the zone.
  void goBeside(const PlaceRow& row) {
    player().transform().setPosition(h.at(row.stand).transform().position());
    h.tw().frames(20);
  }
  // The camera the player sees through: the active one with the highest depth.
  engine::Camera* viewCamera() {
    engine::Camera* best = nullptr;
    for (engine::Camera* c : h.tw().scene().findComponents<engine::Camera>())
      if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
  }
  // Plays until he has control again (the next morning's hand-over); false if it never comes.
  bool playUntilHeIsUp(double limit) {
    for (double t = 0; t < limit; t += testing_support::TestWorld::kFrame) {
      if (player().activeSelf() && shown(std::string(kControls) + "JoystickParent")) return true;
      h.tw().frames(1);
    }
    return false;
  }
};

class HideInTheHouse : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(HideInTheHouse, BesideItTheButtonShowsATapHidesHimAndTheNextBringsHimOut) {
  const PlaceRow& row = GetParam();
  Hiding s;
  s.player().transform().setPosition({15.0f, 1.43f, 1.6f});  // in the hall
  s.h.tw().frames(10);
  EXPECT_FALSE(s.shown(row.button)) << "not offered away from the place";
  s.goBeside(row);
  ASSERT_TRUE(s.shown(row.button)) << "offered beside it";
  EXPECT_EQ(s.h.component<engine::Image>(row.button).icon, "hide");

  s.h.tw().tap(row.button);
  EXPECT_FALSE(s.player().activeSelf()) << "his body is off";
  ASSERT_NE(s.viewCamera(), nullptr);
  EXPECT_EQ(&s.viewCamera()->object(), &s.h.at(row.view)) << "the view is the hiding place's";
  EXPECT_TRUE(s.h.morga->*row.hiding);
  EXPECT_TRUE(s.h.morga->*row.place);
  for (const char* control :
       {"JoystickParent", "CrouchButtonParent", "PickUpButton", "OpenDoorButton", "DropButtonHolder", "MittenRing"})
    EXPECT_FALSE(s.shown(std::string(kControls) + control)) << control;
  EXPECT_TRUE(s.shown(row.button)) << "the way out stays";
  EXPECT_EQ(s.h.component<engine::Image>(row.button).icon, "unhide");

  s.h.tw().tap(row.button);
  EXPECT_TRUE(s.player().activeSelf());
  EXPECT_LT(glm::distance(s.player().transform().position(), s.h.at(row.stand).transform().position()), 0.05f);
  EXPECT_TRUE(sameHeading(s.player().transform().eulerAngles().y, row.leaveYaw))
      << s.player().transform().eulerAngles().y;
  EXPECT_FALSE(anyHidingFlag(*s.h.morga));
  EXPECT_FALSE(s.shown(row.view));
  EXPECT_EQ(&s.viewCamera()->object(), &s.h.at("Player/CameraShakeAnim/Main Camera"));
  EXPECT_TRUE(s.shown(std::string(kControls) + "JoystickParent"));
  EXPECT_TRUE(s.shown(std::string(kControls) + "CrouchButtonParent"));
  EXPECT_EQ(s.h.component<engine::Image>(row.button).icon, "hide");

  // Out, he stands beside it: offered again until he walks off.
  s.h.tw().frames(10);
  EXPECT_TRUE(s.shown(row.button));
  s.player().transform().setPosition(s.player().transform().position() + engine::vec3(0, 0, 4.5f));
  s.h.tw().frames(10);
  EXPECT_FALSE(s.shown(row.button));
  EXPECT_EQ(s.h.tw().world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, HideInTheHouse, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// On the keyboard H is a finger on the hide button: beside the house coffin it hides him and brings
// him out as a tap does; away from any hiding place it does nothing.
TEST(HideKey, HActsThroughTheButtonBesideTheCoffinAndNowhereElse) {
  Hiding s;
  const PlaceRow& coffin = kPlaces[3];
  auto press = [&] {
    s.h.tw().key("H", true);
    s.h.tw().frames(1);
    s.h.tw().key("H", false);
    s.h.tw().frames(1);
  };
  s.player().transform().setPosition({15.0f, 1.43f, 1.6f});  // in the hall
  s.h.tw().frames(10);
  press();
  EXPECT_TRUE(s.player().activeSelf());
  EXPECT_FALSE(anyHidingFlag(*s.h.morga));

  s.goBeside(coffin);
  press();
  EXPECT_FALSE(s.player().activeSelf());
  EXPECT_TRUE(s.h.morga->playerHidingInCoffin && s.h.morga->hidingInCoffin4);
  press();
  EXPECT_TRUE(s.player().activeSelf());
  EXPECT_FALSE(anyHidingFlag(*s.h.morga));
  EXPECT_EQ(s.h.tw().world().errorCount(), 0u);
}

// Under bed 1: the pad turns the view left and right until she looks under the bed; then the view
// turns to her, no faster than its rate, and the pad does nothing.
TEST(HideUnderBed, WhenSheLooksTheViewTurnsToHerAndThePadNoLongerTurnsIt) {
  Hiding s;
  const PlaceRow& bed = kPlaces[0];
  s.goBeside(bed);
  s.h.tw().tap(bed.button);
  engine::Object& view = s.h.at(bed.view);
  auto& eyes = s.h.component<game::bedEyes>(bed.view);
  auto& look = s.h.component<game::CameraFollowExample>(bed.view);

  auto drag = [&] {
    s.h.tw().touchDown(3, {900, 300});
    s.h.tw().frames(1);
    for (int i = 1; i <= 10; ++i) {
      s.h.tw().touchMove(3, {900.0f + 20.0f * i, 300});
      s.h.tw().frames(1);
    }
    s.h.tw().touchUp(3, {1100, 300});
    s.h.tw().frames(1);
  };
  const float restYaw = view.transform().eulerAngles().y;
  drag();
  const float lookedYaw = view.transform().eulerAngles().y;
  EXPECT_FALSE(sameHeading(lookedYaw, restYaw)) << "he can look round under the bed";

  // She comes to the bed's side and looks under it, as her hunt does.
  engine::Object& her = s.h.at("MorgaParent");
  her.transform().setPosition(s.h.at(std::string(kBeds) + "Bed1/BedTarget1").transform().position() +
                              engine::vec3(0, 0, 1.5f));
  s.h.morga->morgaLookUnderBed = true;
  eyes.lookAtMorga = true;
  const auto offHer = [&] {
    const engine::vec3 to = her.transform().position() - view.transform().position();
    return std::acos(std::clamp(glm::dot(view.transform().forward(), glm::normalize(to)), -1.0f, 1.0f));
  };
  // The view's own turn each frame: she may still be stepping, so her bearing is not the measure.
  const float step = eyes.speed * testing_support::TestWorld::kFrame;
  for (int frame = 0; frame < 30; ++frame) {
    const engine::vec3 was = view.transform().forward();
    const float offBefore = offHer();
    s.h.tw().frames(1);
    const float turned = std::acos(std::clamp(glm::dot(was, view.transform().forward()), -1.0f, 1.0f));
    EXPECT_LE(turned, step + 1e-4f) << "frame " << frame << ": no faster than its rate";
    if (offBefore > step) {
      EXPECT_GT(turned, step * 0.9f) << "frame " << frame << ": at its rate while off her";
    }
  }
  EXPECT_FALSE(look.enabled());
  s.h.tw().run(3.0);
  EXPECT_LT(offHer(), 0.01f) << "it ends looking at her";

  const engine::quat facing = view.transform().rotation();
  eyes.lookAtMorga = false;  // only the pad moves it now, if anything does
  drag();
  EXPECT_GT(std::abs(glm::dot(view.transform().rotation(), facing)), 1.0f - 1e-6f)
      << "the pad no longer turns the view";
  EXPECT_EQ(s.h.tw().world().errorCount(), 0u);
}

// Found under bed 2: the day ends, and next morning he gets up from his own bed with every hiding
// flag clear, the bed's view at rest and its button letting him hide again.
TEST(HideUnderBed, FoundThereHeWakesNextMorningWithEverythingAtRest) {
  Hiding s;
  const PlaceRow& bed = kPlaces[1];
  s.goBeside(bed);
  s.h.tw().tap(bed.button);
  ASSERT_TRUE(s.h.morga->hidingUnderBed2);
  // Her find, as her hunt makes it: her look flag, the buttons away, the view on her, the day's end.
  s.h.morga->morgaLookUnderBed = true;
  s.h.at(std::string(kControls) + "AllBedButtons").setActive(false);
  s.h.component<game::bedEyes>(bed.view).lookAtMorga = true;
  s.h.at("GameController").sendMessage("EndDayUnderBed");

  ASSERT_TRUE(s.playUntilHeIsUp(40.0)) << "the next morning hands over";
  EXPECT_EQ(s.h.days->daysCounter, 2);
  const engine::vec3 up = s.player().transform().position();
  const engine::vec3 start = s.h.at("Poses/PlayerStartPos").transform().position();
  EXPECT_LT(glm::distance(engine::vec2(up.x, up.z), engine::vec2(start.x, start.z)), 0.3f) << "up from his own bed";
  EXPECT_FALSE(anyHidingFlag(*s.h.morga));
  EXPECT_FALSE(s.h.morga->morgaLookUnderBed);
  EXPECT_FALSE(s.shown(bed.view));
  EXPECT_FALSE(s.h.component<game::bedEyes>(bed.view).lookAtMorga);
  EXPECT_TRUE(s.h.component<game::CameraFollowExample>(bed.view).enabled());
  EXPECT_FALSE(s.h.component<game::bedButton>(bed.button).PlayerHiding);
  EXPECT_EQ(&s.viewCamera()->object(), &s.h.at("Player/CameraShakeAnim/Main Camera"));

  // Back at the bed the button offers to hide, and hiding works as on the first day.
  s.goBeside(bed);
  ASSERT_TRUE(s.shown(bed.button));
  EXPECT_EQ(s.h.component<engine::Image>(bed.button).icon, "hide");
  s.h.tw().tap(bed.button);
  EXPECT_TRUE(s.h.morga->playerHidingUnderBed && s.h.morga->hidingUnderBed2);
  EXPECT_EQ(s.h.tw().world().errorCount(), 0u);
}

// Pulled out of the house coffin: the capture ends the day, and next morning every hiding flag is
// clear, the coffin's view is gone and its button is at rest.
TEST(HideInCoffin, PulledOutHeWakesNextMorningWithEverythingAtRest) {
  Hiding s;
  const PlaceRow& coffin = kPlaces[3];
  s.goBeside(coffin);
  s.h.tw().tap(coffin.button);
  ASSERT_TRUE(s.h.morga->playerHidingInCoffin);
  // Her capture, as her hunt starts it once she has checked the coffin.
  s.h.morga->setEnabled(true);
  s.h.morga->startSequence(s.h.morga->Playercaught());

  ASSERT_TRUE(s.playUntilHeIsUp(60.0)) << "the next morning hands over";
  EXPECT_EQ(s.h.days->daysCounter, 2);
  EXPECT_FALSE(anyHidingFlag(*s.h.morga));
  EXPECT_FALSE(s.shown(coffin.view));
  EXPECT_FALSE(s.h.component<game::coffinButton>(coffin.button).PlayerHiding);
  EXPECT_FALSE(s.shown(coffin.button));
  EXPECT_EQ(&s.viewCamera()->object(), &s.h.at("Player/CameraShakeAnim/Main Camera"));
  s.goBeside(coffin);
  ASSERT_TRUE(s.shown(coffin.button));
  EXPECT_EQ(s.h.component<engine::Image>(coffin.button).icon, "hide");
  EXPECT_EQ(s.h.tw().world().errorCount(), 0u);
}

}  // namespace
