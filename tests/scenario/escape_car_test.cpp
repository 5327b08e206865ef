// The way out by car in the real house: he gets in, starts the mended car, drives back and at
// the wall until it gives, and the car's ending returns to the menu. The parts are fitted and
// the key taken by the item targets, which are not played here: their flags are set as the
// targets set them. Her part in it (she hears the engine and comes) is the pursuer's; she is
// held still here so every drive reaches its wall.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/doors/open_doors.h"
#include "game/escape/car_buttons.h"
#include "game/escape/car_sensors.h"
#include "game/escape/check_the_car.h"
#include "game/host/host_bridge.h"
#include "game/interaction/pick_up.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

constexpr const char* kButtons = "Canvas/Controls/CarControls/";

class Garage {
 public:
  explicit Garage(int difficulty = game::kNormal)
      : house([difficulty](game::GameSettings& s) { s.chooseDifficulty(difficulty); }) {
    house.runUntil(kHandOver + 1);
    house.morga->setEnabled(false);
    car = &house.component<game::checkTheCar>("GameController");
    front = &house.component<game::carFrontSensor>("GarageParts/CarSensors/CarFrontSensor");
  }

  // What the targets leave behind once the car is mended.
  void mend(bool key = true, float bolts = game::checkTheCar::kBolts) {
    car->batteryOK = car->topplockOK = car->sparkplugOK = car->fuelOK = true;
    car->topplocksskruvar = bolts;
    car->playerHaveCarKey = key;
  }

  // The port opened with the door control, as the open button does once its padlock is off.
  void openPort() {
    auto& control = house.component<game::openDoors>("Player/CameraShakeAnim/Main Camera/DoorRay");
    control.openTheDoor = true;
    control.garageportLock = true;
    control.garagePort(house.at("GarageParts/GaragePort/GaragePortPanel"));
  }

  // He walks up to the driver's door, its button shows, and he gets in.
  void getIn() {
    house.at("Player").transform().setPosition({33.0f, 1.2f, 7.2f});
    house.tw().frames(30);
    ASSERT_TRUE(shown("Canvas/Controls/InsideCarButton")) << "the get-in button shows beside the car";
    house.tw().tap("Canvas/Controls/InsideCarButton");
    ASSERT_FALSE(house.at("Player").activeSelf());
    ASSERT_TRUE(house.at("GarageParts/Car/InCarRig").activeSelf());
  }

  bool shown(const std::string& path) { return house.at(path).activeInHierarchy(); }
  void press(const std::string& button) { house.tw().tap(kButtons + button); }
  // Plays until `button` shows, as the car comes to rest; false if it never does in `limit` s.
  bool driveUntilShown(const std::string& button, double limit = 5.0) {
    for (double t = 0; t < limit; t += testing_support::TestWorld::kFrame) {
      if (shown(kButtons + button)) return true;
      house.tw().frames(1);
    }
    return false;
  }
  // One drive at the wall and back again to the rear.
  void hitTheWall() {
    press("ForwardButton");
    ASSERT_TRUE(driveUntilShown("ReverseButton")) << "the car stops at the port";
    press("ReverseButton");
    ASSERT_TRUE(driveUntilShown("ForwardButton")) << "and backs to the rear wall";
  }
  std::string wallTexture() {
    return house.at("GarageParts/BrickWallStart").getComponent<engine::MeshRenderer>()->material().mainTexture.name;
  }

  House house;
  game::checkTheCar* car = nullptr;
  game::carFrontSensor* front = nullptr;
};

struct EscapeRow {
  const char* name;
  int difficulty;
  const char* camera;  // the escape camera that shows the car break out
  const char* unused;
};
// Test output names the row, not its bytes.
void PrintTo(const EscapeRow& row, std::ostream* os) { *os << row.name; }

class CarEscape : public ::testing::TestWithParam<EscapeRow> {};

TEST_P(CarEscape, MendedItDrivesThroughTheWallOnTheThirdDriveAndTheCarEndingReturnsToTheMenu) {
  const EscapeRow row = GetParam();
  Garage g(row.difficulty);
  g.mend();
  g.openPort();
  EXPECT_TRUE(g.front->garagedoorOpen) << "the open port tells the front sensor";
  g.getIn();
  ASSERT_TRUE(g.shown(std::string(kButtons) + "StartCarButton"));
  g.press("StartCarButton");
  EXPECT_TRUE(g.car->engineOn);
  EXPECT_TRUE(g.house.morga->playerStartCar) << "she hears the engine";
  EXPECT_TRUE(g.shown(std::string(kButtons) + "ReverseButton")) << "the first drive is backwards";
  EXPECT_FALSE(g.shown(std::string(kButtons) + "ForwardButton"));

  g.press("ReverseButton");
  EXPECT_TRUE(g.car->carMoving);
  ASSERT_TRUE(g.driveUntilShown("ForwardButton"));
  EXPECT_FALSE(g.car->carMoving);
  EXPECT_TRUE(g.car->forwardOK);
  engine::Object* lid = g.house.tw().scene().findPath("BakluckaLid");
  ASSERT_NE(lid, nullptr) << "the boot lid came off the car";
  EXPECT_EQ(lid->tag(), "Untagged");

  g.hitTheWall();
  EXPECT_EQ(g.front->hitGaragedoorCounter, 1);
  EXPECT_EQ(g.wallTexture(), "brick_cracked");
  EXPECT_TRUE(g.shown("GarageParts/Dust1"));
  g.hitTheWall();
  EXPECT_EQ(g.front->hitGaragedoorCounter, 2);
  EXPECT_EQ(g.wallTexture(), "brick_caved");
  EXPECT_TRUE(g.shown("GarageParts/Dust2"));
  EXPECT_TRUE(g.shown("GarageParts/BrickWallStart")) << "two hits do not break it yet";

  g.press("ForwardButton");
  g.house.tw().run(3.0);
  EXPECT_FALSE(g.shown("GarageParts/BrickWallStart"));
  EXPECT_TRUE(g.shown("GarageParts/BrickWallBroken"));
  EXPECT_TRUE(g.shown(std::string("GarageParts/") + row.camera));
  EXPECT_FALSE(g.shown(std::string("GarageParts/") + row.unused));
  EXPECT_FALSE(g.shown("GarageParts/Car/InCarRig"));
  EXPECT_FALSE(g.house.at("MorgaParent").activeSelf());
  EXPECT_LT(g.house.at("GarageParts/Car").transform().position().z, -1.0f) << "the car is out through the wall";

  const auto& states = g.house.tw().world().system<game::HostBridge>()->states();
  g.house.settings().setTeddyInPlace(1);
  for (double t = 0; t < 10 && g.house.tw().scene().name() == "Scene"; t += testing_support::TestWorld::kFrame)
    g.house.tw().frames(1);
  EXPECT_EQ(g.house.tw().scene().name(), "Menu");
  EXPECT_EQ(states, (std::vector<int>{game::host_state::kMainMenu}));
  EXPECT_EQ(g.house.settings().teddyInPlace(), 0);
  EXPECT_EQ(g.house.tw().world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, CarEscape,
                         ::testing::Values(EscapeRow{"Normal", game::kNormal, "EscapeCam", "EscapeCamNoMorga"},
                                           EscapeRow{"Practice", game::kPractice, "EscapeCamNoMorga", "EscapeCam"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Car, GettingOutPutsHimBesideTheCarAndStopsTheEngineButKeepsWhereItMayDrive) {
  Garage g;
  g.mend();
  g.openPort();
  g.getIn();
  EXPECT_TRUE(g.house.morga->playerHidingInCar);
  g.press("StartCarButton");
  g.press("ReverseButton");
  ASSERT_TRUE(g.driveUntilShown("ForwardButton"));
  ASSERT_TRUE(g.shown(std::string(kButtons) + "OutOfCarButton"));

  g.press("OutOfCarButton");
  EXPECT_TRUE(g.house.at("Player").activeSelf());
  EXPECT_FALSE(g.shown("GarageParts/Car/InCarRig"));
  const engine::vec3 seat = g.house.at("GarageParts/Car/PlayerCarPos").transform().position();
  EXPECT_LT(glm::distance(g.house.at("Player").transform().position(), seat), 0.5f) << "beside the car where it stands";
  EXPECT_FALSE(g.car->engineOn);
  EXPECT_FALSE(g.house.morga->playerHidingInCar || g.house.morga->hidingInCar || g.house.morga->playerStartCar);
  for (const char* button : {"StartCarButton", "ForwardButton", "ReverseButton"})
    EXPECT_FALSE(g.shown(std::string(kButtons) + button)) << button;
  EXPECT_TRUE(g.shown("Canvas/Controls/JoystickParent"));
  EXPECT_TRUE(g.car->forwardOK) << "the car is still at the rear wall";
  // Out at the rear wall he stands at the driver's door, so the get-in button is offered; it goes
  // once he walks off.
  EXPECT_TRUE(g.shown("Canvas/Controls/InsideCarButton"));
  engine::Object& player = g.house.at("Player");
  const engine::vec3 beside = player.transform().position();
  player.transform().setPosition(beside + engine::vec3(-2.5f, 0, 0));
  g.house.tw().frames(10);
  EXPECT_FALSE(g.shown("Canvas/Controls/InsideCarButton")) << "not offered away from the car";
  player.transform().setPosition(beside);

  // Back in and started again, it drives at the wall next.
  g.house.tw().frames(10);
  g.house.tw().tap("Canvas/Controls/InsideCarButton");
  g.press("StartCarButton");
  EXPECT_TRUE(g.shown(std::string(kButtons) + "ForwardButton"));
  EXPECT_FALSE(g.shown(std::string(kButtons) + "ReverseButton"));
  EXPECT_EQ(g.house.tw().world().errorCount(), 0u);
}

TEST(Car, WhatHeHoldsIsOutOfSightInTheCarAndOnlyWhatHeStillHoldsComesBack) {
  Garage g;
  auto& pick = g.house.component<game::PickUp>("HandHolder");
  engine::Object& key = g.house.at("HandHolder/carKey");
  pick.have("carKey") = true;  // as taking it leaves the hand
  key.setActive(true);
  g.getIn();
  EXPECT_FALSE(key.activeSelf()) << "out of sight behind the wheel";
  g.press("OutOfCarButton");
  EXPECT_TRUE(key.activeSelf()) << "in his hand again beside the car";

  g.getIn();
  pick.dropObject = true;  // a capture in the car puts down what he holds
  g.house.tw().frames(10);
  ASSERT_FALSE(pick.have("carKey"));
  g.press("OutOfCarButton");
  EXPECT_FALSE(key.activeSelf()) << "what was put down does not come back to his hand";
  EXPECT_EQ(g.house.tw().world().errorCount(), 0u);
}

TEST(Car, TheCarKnocksHerDownOnceAndNotWhileSheStandsBesideIt) {
  Garage g;
  g.mend();
  g.getIn();  // the port stays shut: every drive stops short of the wall
  g.press("StartCarButton");
  g.press("ReverseButton");
  ASSERT_TRUE(g.driveUntilShown("ForwardButton"));
  engine::Object& her = g.house.at("MorgaParent");
  auto& hit = g.house.component<game::carHitMorga>("GarageParts/Car/CarHitTriggers");

  // In its way while she stands beside it: the car passes her.
  her.transform().setPosition({35.0f, 0.0f, 5.0f});
  g.house.morga->morgaStandBesideCar = true;
  g.house.tw().frames(2);
  g.hitTheWall();
  EXPECT_FALSE(g.house.morga->hitByCar);
  EXPECT_FALSE(hit.noMoreHit);

  g.house.morga->morgaStandBesideCar = false;
  her.transform().setPosition({35.0f, 0.0f, 5.0f});
  g.house.tw().frames(2);
  g.hitTheWall();
  EXPECT_TRUE(g.house.morga->hitByCar) << "in its way, she is knocked down";

  g.house.morga->hitByCar = false;
  her.transform().setPosition({35.0f, 0.0f, 5.0f});
  g.house.tw().frames(2);
  g.press("ForwardButton");
  ASSERT_TRUE(g.driveUntilShown("ReverseButton"));
  EXPECT_FALSE(g.house.morga->hitByCar) << "once per visit to the house";
}

TEST(Car, AShutPortStopsTheCarAndSaysSoTheFirstTimeOnly) {
  Garage g;
  g.mend();
  g.getIn();
  g.press("StartCarButton");
  g.press("ReverseButton");
  ASSERT_TRUE(g.driveUntilShown("ForwardButton"));
  const std::string hint = "Canvas/Messages/shouldOpenDoorFirstText";

  g.press("ForwardButton");
  ASSERT_TRUE(g.driveUntilShown("ReverseButton"));
  EXPECT_TRUE(g.shown(hint));
  EXPECT_EQ(g.front->hitGaragedoorCounter, 0) << "the port is no wall";
  g.house.tw().run(3.2);
  EXPECT_FALSE(g.shown(hint)) << "the hint goes after its time";

  g.press("ReverseButton");
  ASSERT_TRUE(g.driveUntilShown("ForwardButton"));
  g.press("ForwardButton");
  ASSERT_TRUE(g.driveUntilShown("ReverseButton"));
  EXPECT_FALSE(g.shown(hint)) << "shown once only";
  EXPECT_EQ(g.front->hitGaragedoorCounter, 0);
  EXPECT_TRUE(g.shown("GarageParts/BrickWallStart"));
  EXPECT_EQ(g.house.tw().world().errorCount(), 0u);
}

struct NotReady {
  const char* name;
  bool key;
  float bolts;
  const char* hint;
};

class CarNotReady : public ::testing::TestWithParam<NotReady> {};

TEST_P(CarNotReady, TheStartButtonSaysWhatIsMissingForItsTime) {
  const NotReady row = GetParam();
  Garage g;
  g.mend(row.key, row.bolts);
  g.getIn();
  g.press("StartCarButton");
  const std::string messages = "Canvas/Messages/";
  EXPECT_TRUE(g.shown(messages + row.hint));
  for (const char* other : {"needCarkeyText", "canNotStartCarText"}) {
    if (std::string(other) == row.hint) continue;
    EXPECT_FALSE(g.shown(messages + other)) << other;
  }
  EXPECT_FALSE(g.car->engineOn);
  EXPECT_TRUE(g.shown(std::string(kButtons) + "StartCarButton")) << "he may try again";
  EXPECT_FALSE(g.shown(std::string(kButtons) + "ReverseButton"));
  g.house.tw().run(3.2);
  EXPECT_FALSE(g.shown(messages + row.hint));
}

INSTANTIATE_TEST_SUITE_P(Hints, CarNotReady,
                         ::testing::Values(NotReady{"WithoutTheKey", false, 6, "needCarkeyText"},
                                           NotReady{"WithFiveBolts", true, 5, "canNotStartCarText"},
                                           NotReady{"FiveBoltsAndNoKey", false, 5, "canNotStartCarText"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
