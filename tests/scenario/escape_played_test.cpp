// The ways out of the real house played as a player plays them, from a fresh settings store: he
// is put at a room's doorway (or a few steps off the thing he wants) between legs, and walks the
// last steps with the joystick, turns his view onto the target with the look keys and presses
// the buttons. Nothing here sets a flag a target writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigidbody.h"
#include "game/common/game_settings.h"
#include "game/doors/door_control_rows.h"
#include "game/doors/open_doors.h"
#include "game/escape/car_sensors.h"
#include "game/escape/check_exit_door.h"
#include "game/escape/check_the_car.h"
#include "game/host/host_bridge.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "tests/scenario/look_house.h"

namespace {

using engine::vec3;

constexpr const char* kHandButton = "Canvas/Controls/PickUpButton";

struct Played : look_scenario::LookHouse {
  explicit Played(int difficulty)
      : LookHouse([difficulty](engine::SettingsStore& s) { game::GameSettings(s).chooseDifficulty(difficulty); }) {}

  engine::Object& at(const std::string& path) {
    engine::Object* o = tw.scene().findPath(path);
    if (!o) throw std::runtime_error("the house has no " + path);
    return *o;
  }
  bool shown(const std::string& path) { return at(path).activeInHierarchy(); }

  // The item tagged `tag` lying anywhere in the house this run (the day's layout, the random
  // places, the fixed items, the poses).
  engine::Object* lying(const std::string& tag) {
    std::vector<engine::Object*> todo;
    for (const char* group : {"ItemLayouts", "RandomPlaces", "Items", "Poses"})
      if (engine::Object* g = tw.scene().findPath(group)) todo.push_back(g);
    while (!todo.empty()) {
      engine::Object* o = todo.back();
      todo.pop_back();
      if (!o->activeInHierarchy()) continue;
      if (o->tag() == tag) return o;
      for (engine::Object* c : o->children()) todo.push_back(c);
    }
    return nullptr;
  }

  // Put a few steps off the item, he walks up to it, looks at it and takes it with the hand
  // button. Tries the sides of the item in turn: furniture or a wall may stand on some.
  bool fetch(engine::Object* item, const char* model) {
    if (!item) return false;
    const vec3 p = item->transform().position();
    const float floor = std::floor(p.y / 3.6f + 0.01f) * 3.6f;
    // A small item is easier to hit from closer.
    for (float close : {1.3f, 0.9f}) {
      for (int side = 0; side < 8; ++side) {
        const float a = glm::radians(45.0f * float(side));
        const vec3 away{std::sin(a), 0, std::cos(a)};
        place(vec3(p.x, floor, p.z) - away * 3.0f, glm::degrees(a));
        const vec3 near = p - away * close;
        if (!walkTo(near.x, near.z) || !aimAt(*item)) continue;
        pressHand();
        return pick->have(model);
      }
    }
    return false;
  }

  // Put at `from`, he walks to (x, z) and turns his view onto `target`; true once the look loop
  // recognises it.
  bool approach(vec3 from, float yaw, float x, float z, engine::Object& target) {
    place(from, yaw);
    return walkTo(x, z) && aimAt(target);
  }
  // In the hall, facing the exit door, up to it.
  bool atTheExitDoor(float x, engine::Object& target) { return approach({15.0f, 0.0f, 4.5f}, 180, x, 1.3f, target); }

  // Turns the view with the look keys to `yaw` and `pitch` degrees (0, 0: level, facing +z).
  void turnTo(float yawTo, float pitch) {
    for (int frame = 0; frame < 60 * 10; ++frame) {
      const float yawError = engine::wrapAngle(yawTo - yaw());
      const float pitchError = pitch - look->rotationx;
      hold("Right", yawError > 1.0f);
      hold("Left", yawError < -1.0f);
      hold("Up", pitchError > 1.0f);
      hold("Down", pitchError < -1.0f);
      frames(1);
      if (std::abs(yawError) <= 1.0f && std::abs(pitchError) <= 1.0f) break;
    }
    for (const char* key : {"Right", "Left", "Up", "Down"}) hold(key, false);
    frames(4);
  }

  // Turns his view onto `target` and presses the open button once the door control reads `tag`.
  bool openWithTheButton(engine::Object& target, const std::string& tag) {
    aimAt(target);  // the hand's loop need not know it
    auto* doors = at("Player/CameraShakeAnim/Main Camera/DoorRay").getComponent<game::openDoors>();
    if (!doors->lastRow() || doors->lastRow()->tag != tag || !shown("Canvas/Controls/OpenDoorButton")) return false;
    tw.tap("Canvas/Controls/OpenDoorButton");
    frames(8);
    return true;
  }

  void pressHand() {
    tw.tap(kHandButton);
    frames(8);
  }

  bool runUntil(double limit, const std::function<bool()>& done) {
    for (double t = 0; t < limit; t += testing_support::TestWorld::kFrame) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }

  double seconds() { return tw.time().unscaledTime; }
  const std::vector<int>& hostStates() { return tw.world().system<game::HostBridge>()->states(); }
};

// Cuts both lamps' cables, knocks both planks off, opens the padlock, and opens the door with the
// house key: the escape has begun when it returns without a fatal failure.
void clearTheEasyDoorAndOpenIt(Played& h) {
  auto& door = *h.at("GameController").getComponent<game::CheckExitDoor>();

  ASSERT_TRUE(h.fetch(h.lying("avbitare"), "avbitare")) << "the wire cutter is taken";
  ASSERT_TRUE(h.atTheExitDoor(14.0f, h.at("ExitDoorArea/BlueKabel"))) << "last handler " << h.pick->lastHandler();
  h.pressHand();
  ASSERT_TRUE(door.lampa1ok);
  // The cellar's cable, from the fan room's doorway.
  ASSERT_TRUE(h.approach({20.8f, -3.6f, 13.7f}, 90, 28.6f, 15.0f, h.at("CellarParts/BlueKabelCellar")))
      << "last handler " << h.pick->lastHandler();
  h.pressHand();
  ASSERT_TRUE(door.lampa2ok);

  ASSERT_TRUE(h.fetch(h.lying("hammer"), "hammare")) << "the hammer is taken";
  // Two blows: the first leaves the upper plank hanging on its nail, the second knocks the lower
  // one off.
  engine::Object& upper = h.at("ExitDoorArea/Planka2");
  engine::Object& lower = h.at("ExitDoorArea/Planka1");
  ASSERT_TRUE(h.atTheExitDoor(15.0f, upper)) << "last handler " << h.pick->lastHandler();
  h.pressHand();
  EXPECT_TRUE(door.planka1Bort);
  EXPECT_FALSE(door.planka2Bort) << "one blow is not both planks";
  EXPECT_FALSE(upper.getComponent<engine::Rigidbody>()->isKinematic) << "it swings";
  h.tw.run(1.5);
  ASSERT_TRUE(h.aimAt(lower)) << "last handler " << h.pick->lastHandler();
  h.pressHand();
  EXPECT_TRUE(door.planka2Bort);
  EXPECT_EQ(lower.tag(), "Untagged") << "knocked off";
  h.tw.run(1.5);

  ASSERT_TRUE(h.fetch(h.lying("hanglockkey"), "hanglockKey")) << "the padlock key is taken";
  ASSERT_TRUE(h.atTheExitDoor(15.5f, h.at("ExitDoorArea/Hanglock"))) << "last handler " << h.pick->lastHandler();
  h.pressHand();
  ASSERT_TRUE(door.hangLockBort);
  h.tw.run(1.5);

  ASSERT_TRUE(h.fetch(h.lying("exitkey"), "exitKey")) << "the house key is taken";
  ASSERT_TRUE(h.atTheExitDoor(15.0f, h.at("ExitDoorArea/ExitDoor"))) << "last handler " << h.pick->lastHandler();
  EXPECT_EQ(door.counter, 4.0f) << "a step each: the two lamps, the planks, the padlock";
  EXPECT_FALSE(h.shown("ExitDoorArea/CodeLock")) << "Easy puts no code padlock on the door";
  h.pressHand();
  EXPECT_FALSE(h.shown("Canvas/HintTexts/CantopenDoorYetText"));
  EXPECT_TRUE(h.pick->playerTaken) << "the escape has begun";
}

TEST(PlayedEscape, OnEasyHeClearsTheDoorOpensItAndTheEndSceneReturnsToTheMenu) {
  Played h(game::kEasy);
  const double start = h.seconds();
  clearTheEasyDoorAndOpenIt(h);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(h.runUntil(8.0, [&] { return h.tw.scene().name() == "EndScene"; }));
  h.frames(2);
  EXPECT_EQ(h.hostStates(), (std::vector<int>{game::host_state::kRunEnded}));
  EXPECT_TRUE(h.tw.scene().findPath("Figures/Morga1")->activeSelf()) << "the ordinary ending";
  ASSERT_TRUE(h.runUntil(40.0, [&] { return h.tw.scene().name() == "Menu"; }));
  EXPECT_EQ(h.hostStates(), (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
  std::printf("[ played ] the exit door on Easy: %.1f s of game\n", h.seconds() - start);
}

TEST(PlayedEscape, WithTheTeddyCarriedToItsCradleTheSecondEndingPlaysAndForgetsIt) {
  Played h(game::kEasy);
  const double start = h.seconds();
  ASSERT_TRUE(h.fetch(h.lying("teddy"), "teddy")) << "the teddy is taken";
  // From the child's room's doorway to beside the cradle, looking into it, and down it goes.
  h.place({9.2f, 3.6f, 13.7f}, -160);
  ASSERT_TRUE(h.walkTo(8.4f, 10.6f));
  ASSERT_TRUE(h.walkTo(7.5f, 10.5f)) << "a step short of the cradle";
  h.turnTo(0, 0);
  EXPECT_LT(std::abs(h.yaw()), 2.0f) << "facing the cradle";
  h.tw.tap("Canvas/Controls/DropButton");
  ASSERT_TRUE(h.runUntil(6.0, [&] { return game::GameSettings(h.tw.settings()).teddyInPlace() == 1; }))
      << "the cradle takes the teddy";

  clearTheEasyDoorAndOpenIt(h);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(h.runUntil(8.0, [&] { return h.tw.scene().name() == "EndScene"; }));
  h.frames(2);  // its first frame chooses the sequence
  engine::Scene& end = h.tw.scene();
  EXPECT_TRUE(end.findPath("Figures/Morga2")->activeSelf()) << "the second ending";
  EXPECT_TRUE(end.findPath("Figures/Teddy")->activeSelf());
  EXPECT_FALSE(end.findPath("Figures/Morga1")->activeSelf());
  ASSERT_TRUE(h.runUntil(40.0, [&] { return h.tw.scene().name() == "Menu"; }));
  EXPECT_EQ(game::GameSettings(h.tw.settings()).teddyInPlace(), 0);
  EXPECT_EQ(h.hostStates(), (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
  std::printf("[ played ] the teddy and the exit door on Easy: %.1f s of game\n", h.seconds() - start);
}

constexpr const char* kCar = "GarageParts/Car/";
constexpr const char* kDrive = "Canvas/Controls/CarControls/";
constexpr vec3 kGarageDoorway{30.8f, 0.0f, 3.7f};  // just inside, from the kitchen
constexpr vec3 kBeforeTheBonnet{35.0f, 0.0f, 3.4f};

// Takes `model` and fits it at the car's `place` from in front of the open bonnet.
void fitAtTheBonnet(Played& h, const char* tag, const char* model, const std::string& place) {
  ASSERT_TRUE(h.fetch(h.lying(tag), model)) << model << " is taken";
  h.place(kGarageDoorway, 90);
  ASSERT_TRUE(h.walkTo(kBeforeTheBonnet.x, kBeforeTheBonnet.z));
  ASSERT_TRUE(h.aimAt(h.at(kCar + place))) << place << ": last handler " << h.pick->lastHandler();
  h.pressHand();
}

TEST(PlayedEscape, TheCarIsMendedStartedAndDrivenThroughTheGarageWallIntoTheCarEnding) {
  Played h(game::kNormal);
  const double start = h.seconds();
  auto& car = *h.at("GameController").getComponent<game::checkTheCar>();
  auto& front = *h.at("GarageParts/CarSensors/CarFrontSensor").getComponent<game::carFrontSensor>();

  // The port: its padlock off with the padlock key, then up with the open button.
  ASSERT_TRUE(h.fetch(h.lying("hanglockkey"), "hanglockKey"));
  ASSERT_TRUE(h.approach(kGarageDoorway, 90, 37.5f, 1.6f, h.at("GarageParts/HanglockGarage")))
      << "last handler " << h.pick->lastHandler();
  h.pressHand();
  h.walkTo(35.0f, 2.2f);
  ASSERT_TRUE(h.openWithTheButton(h.at("GarageParts/GaragePort/Model"), "garageport")) << "the port opens";
  h.tw.run(2.5);
  EXPECT_TRUE(front.garagedoorOpen);

  // The bonnet up, then the parts: the battery, the six bolts, the cylinder head, the spark plug.
  h.place(kGarageDoorway, 90);
  ASSERT_TRUE(h.walkTo(kBeforeTheBonnet.x, kBeforeTheBonnet.z));
  EXPECT_FALSE(h.aimAt(h.at(std::string(kCar) + "CarbatteryPlace"))) << "the shut bonnet covers the engine bay";
  ASSERT_TRUE(
      h.openWithTheButton(h.at(std::string(kCar) + "MotorhuvHinge/MotorhuvCarLid/MotorhuvCar/Model"), "motorhuvClosed"))
      << "the bonnet opens";
  h.tw.run(1.5);
  fitAtTheBonnet(h, "carbattery", "carbattery", "CarbatteryPlace");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(car.batteryOK);
  EXPECT_FALSE(h.pick->have("carbattery")) << "used up";

  ASSERT_TRUE(h.fetch(h.lying("wrench"), "wrench"));
  h.place(kGarageDoorway, 90);
  ASSERT_TRUE(h.walkTo(kBeforeTheBonnet.x, kBeforeTheBonnet.z));
  for (int bolt = 1; bolt <= 6; ++bolt) {
    const std::string path = std::string(kCar) + "TopplocksSkruv" + std::to_string(bolt);
    ASSERT_TRUE(h.aimAt(h.at(path))) << path << ": last handler " << h.pick->lastHandler();
    h.pressHand();
  }
  EXPECT_EQ(car.topplocksskruvar, game::checkTheCar::kBolts);
  EXPECT_TRUE(h.pick->have("wrench")) << "the wrench is kept";
  fitAtTheBonnet(h, "topplock", "topplock", "TopplockPlace");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(car.topplockOK);
  fitAtTheBonnet(h, "sparkplug", "sparkplug", "SparkplugPlace");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(car.sparkplugOK);

  // The tank, holding the fill button until it is full.
  ASSERT_TRUE(h.fetch(h.lying("gascan"), "gascan"));
  h.place(kGarageDoorway, 90);
  ASSERT_TRUE(h.walkTo(37.4f, 3.6f)) << "round the car's front";
  ASSERT_TRUE(h.walkTo(37.4f, 8.3f)) << "beside the filler cap";
  ASSERT_TRUE(h.aimAt(h.at(std::string(kCar) + "FueltankPlace"))) << "last handler " << h.pick->lastHandler();
  auto fill = h.tw.input().tapPoint(h.tw.world(), "Canvas/Controls/FuelTankButton");
  ASSERT_TRUE(fill) << "the fill button shows";
  h.tw.touchDown(3, *fill);
  EXPECT_TRUE(h.runUntil(15.0, [&] { return car.fuelOK; })) << "the tank fills";
  h.tw.touchUp(3, *fill);
  h.frames(2);

  // Everything in but the key: he tries it anyway, is told, and gets out again.
  auto toTheDriversDoor = [&] {
    h.place(kGarageDoorway, 90);
    return h.walkTo(32.6f, 4.2f) && h.walkTo(33.0f, 7.0f) && h.shown("Canvas/Controls/InsideCarButton");
  };
  ASSERT_TRUE(toTheDriversDoor()) << "the get-in button shows beside the driver's door";
  h.tw.tap("Canvas/Controls/InsideCarButton");
  h.tw.tap(std::string(kDrive) + "StartCarButton");
  EXPECT_TRUE(h.shown("Canvas/Messages/needCarkeyText"));
  EXPECT_FALSE(car.engineOn);
  h.tw.tap(std::string(kDrive) + "OutOfCarButton");
  ASSERT_TRUE(h.shown("Player"));

  // The key, and in behind the wheel.
  ASSERT_TRUE(h.fetch(h.lying("carkey"), "carKey"));
  EXPECT_TRUE(car.playerHaveCarKey);
  ASSERT_TRUE(toTheDriversDoor());
  engine::Object& keyInHand = h.at("HandHolder/carKey");
  ASSERT_TRUE(keyInHand.activeInHierarchy());
  h.tw.tap("Canvas/Controls/InsideCarButton");
  ASSERT_TRUE(h.shown(std::string(kCar) + "InCarRig"));
  EXPECT_FALSE(keyInHand.activeInHierarchy()) << "what he carries is out of sight behind the wheel";
  EXPECT_TRUE(h.pick->have("carKey")) << "but still his";
  // Out again, and it is back in his hand; then in for good.
  EXPECT_FALSE(h.shown("Canvas/Controls/InsideCarButton")) << "seated, the way out is the out-of-car button";
  h.tw.tap(std::string(kDrive) + "OutOfCarButton");
  EXPECT_TRUE(h.shown("Player"));
  EXPECT_TRUE(keyInHand.activeInHierarchy()) << "back in his hand beside the car";
  h.frames(10);
  h.tw.tap("Canvas/Controls/InsideCarButton");
  EXPECT_FALSE(keyInHand.activeInHierarchy());

  h.tw.tap(std::string(kDrive) + "StartCarButton");
  ASSERT_TRUE(car.engineOn) << "everything is in and the key in hand";
  auto drive = [&](const char* button, const char* next) {
    h.tw.tap(std::string(kDrive) + button);
    return h.runUntil(6.0, [&] { return h.shown(std::string(kDrive) + next); });
  };
  ASSERT_TRUE(drive("ReverseButton", "ForwardButton")) << "back to the rear wall";
  for (int hit = 1; hit <= 2; ++hit) {
    ASSERT_TRUE(drive("ForwardButton", "ReverseButton")) << "into the wall";
    EXPECT_EQ(front.hitGaragedoorCounter, float(hit));
    ASSERT_TRUE(drive("ReverseButton", "ForwardButton"));
  }
  EXPECT_TRUE(h.shown("GarageParts/BrickWallStart")) << "two hits do not break it";
  h.tw.tap(std::string(kDrive) + "ForwardButton");
  for (const char* button : {"Canvas/Controls/InsideCarButton", "Canvas/Controls/CarControls/OutOfCarButton"})
    EXPECT_FALSE(h.shown(button)) << button << ": no getting out of the escape";
  ASSERT_TRUE(h.runUntil(5.0, [&] { return h.shown("GarageParts/BrickWallBroken"); })) << "the third goes through";
  for (const char* button : {"Canvas/Controls/InsideCarButton", "Canvas/Controls/CarControls/OutOfCarButton"})
    EXPECT_FALSE(h.shown(button)) << button << ": no getting out of the escape";
  EXPECT_FALSE(h.shown("GarageParts/BrickWallStart"));
  EXPECT_TRUE(h.shown("GarageParts/EscapeCam"));
  // The wall tears the bonnet off: it flies up off the car and is no lid to open any more.
  engine::Ref<engine::Object> bonnet(h.tw.scene().find("MotorhuvCar"));
  ASSERT_TRUE(bonnet);
  const float hingeY = h.at(std::string(kCar) + "MotorhuvHinge").transform().position().y;
  h.frames(20);
  EXPECT_EQ(bonnet->parent(), nullptr) << "off the car";
  EXPECT_EQ(bonnet->tag(), "Untagged");
  EXPECT_GT(bonnet->transform().position().y, hingeY + 0.5f) << "thrown up";
  ASSERT_TRUE(h.runUntil(15.0, [&] { return h.tw.scene().name() == "Menu"; })) << "the car ending ends in the menu";
  EXPECT_EQ(h.hostStates(), (std::vector<int>{game::host_state::kMainMenu}));
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
  std::printf("[ played ] the car on Normal: %.1f s of game\n", h.seconds() - start);
}

}  // namespace
