// The way out by the exit door in the real house: the door opens on the difficulty's locks, the
// host hears the run has ended, the end scene plays the sequence the teddy chose and hands back
// to the menu. The item targets that clear the locks are not played here: their flags are set
// as the targets set them.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "game/escape/check_exit_door.h"
#include "game/escape/start_end_scene.h"
#include "game/host/host_bridge.h"
#include "game/interaction/pick_up.h"
#include "game/player/fps_controller_new.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

const std::vector<int>& hostStates(House& house) { return house.tw().world().system<game::HostBridge>()->states(); }

// Plays frames until `done` holds, for at most `limit` seconds; false when it never did.
bool runUntil(House& house, double limit, const std::function<bool()>& done) {
  for (double t = 0; t < limit; t += testing_support::TestWorld::kFrame) {
    if (done()) return true;
    house.tw().frames(1);
  }
  return done();
}

// The Easy door: lamps green, both planks off, the padlock off.
void clearEasyLocks(game::CheckExitDoor& door) {
  door.lampa1ok = door.lampa2ok = door.planka1Bort = door.planka2Bort = door.hangLockBort = true;
}

TEST(ExitDoor, OnEasyTheDoorOpensIntoTheEndSceneAndTheRunEndsInTheMenu) {
  House house([](game::GameSettings& s) { s.chooseDifficulty(game::kEasy); });
  house.runUntil(kHandOver + 1);
  auto& door = house.component<game::CheckExitDoor>("GameController");
  EXPECT_FALSE(house.at("ExitDoorArea/CodeLock").activeSelf()) << "Easy puts no code padlock on the door";

  // One lock still on: the hint, and the house stays.
  door.lampa1ok = door.lampa2ok = door.planka1Bort = door.planka2Bort = true;
  ASSERT_TRUE(door.callMethod("openExitdoor"));
  EXPECT_TRUE(house.at("Canvas/HintTexts/CantopenDoorYetText").activeSelf());
  // The look loop keeps the hint's time, a pass every few frames.
  EXPECT_TRUE(runUntil(house, 12.0, [&] { return !house.at("Canvas/HintTexts/CantopenDoorYetText").activeSelf(); }))
      << "the hint goes after its time";
  EXPECT_EQ(house.tw().scene().name(), "Scene");
  EXPECT_TRUE(hostStates(house).empty());

  clearEasyLocks(door);
  ASSERT_TRUE(door.callMethod("openExitdoor"));
  EXPECT_EQ(house.at("Player").getComponent<game::FPSControllerNEW>()->forwardSpeed, 0) << "he stops at the door";
  EXPECT_TRUE(house.at("HandHolder").getComponent<game::PickUp>()->playerTaken);
  house.tw().run(5.1);
  ASSERT_EQ(house.tw().scene().name(), "EndScene");
  EXPECT_EQ(hostStates(house), (std::vector<int>{game::host_state::kRunEnded}));

  // The ordinary ending: she stands at the door, the fog closes in, and the menu follows.
  engine::Scene& end = house.tw().scene();
  EXPECT_TRUE(end.findPath("Figures/Morga1")->activeSelf());
  EXPECT_FALSE(end.findPath("Figures/Morga2")->activeSelf());
  EXPECT_TRUE(end.findPath("Cam1")->activeSelf());
  house.tw().run(12.0);
  EXPECT_FLOAT_EQ(engine::renderOf(house.tw().world())->fog.endDistance, 0) << "the fog has closed in";
  ASSERT_TRUE(runUntil(house, 8.0, [&] { return house.tw().scene().name() == "Menu"; }));
  EXPECT_EQ(hostStates(house), (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

TEST(ExitDoor, WithTheTeddyInTheCradleTheSecondEndingPlaysAndForgetsTheTeddy) {
  House house([](game::GameSettings& s) { s.chooseDifficulty(game::kEasy); });
  house.runUntil(kHandOver + 1);
  house.settings().setTeddyInPlace(1);  // as the cradle stores it
  auto& door = house.component<game::CheckExitDoor>("GameController");
  clearEasyLocks(door);
  ASSERT_TRUE(door.callMethod("openExitdoor"));
  house.tw().run(5.1);
  ASSERT_EQ(house.tw().scene().name(), "EndScene");

  engine::Scene& end = house.tw().scene();
  EXPECT_TRUE(end.findPath("Figures/Morga2")->activeSelf());
  EXPECT_TRUE(end.findPath("Figures/Teddy")->activeSelf());
  EXPECT_FALSE(end.findPath("Figures/Morga1")->activeSelf());
  EXPECT_TRUE(end.findPath("Cam2")->activeSelf());
  EXPECT_FALSE(end.findPath("Cam1")->activeSelf());
  auto* ending = end.findPath("EndController")->getComponent<game::startEndScene>();
  const engine::Color& picture =
      end.findPath("Figures/Morga2/Vesslin")->getComponent<engine::MeshRenderer>()->material().color;
  const float shown = picture.a;
  house.tw().run(8.0);
  EXPECT_TRUE(ending->vesslinFade);
  EXPECT_LT(picture.a, shown) << "the child's picture fades";
  EXPECT_EQ(house.settings().teddyInPlace(), 1);
  house.tw().run(2.5);
  EXPECT_LE(picture.a, 0.0f) << "and is gone";
  EXPECT_EQ(house.settings().teddyInPlace(), 0) << "stored as the picture has gone";
  ASSERT_TRUE(runUntil(house, 8.0, [&] { return house.tw().scene().name() == "Menu"; }));
  EXPECT_EQ(hostStates(house), (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

TEST(ExitDoor, PracticeSendsHerAwayAndTheEndSceneShowsHerAtHome) {
  House house([](game::GameSettings& s) { s.chooseDifficulty(game::kPractice); });
  house.tw().frames(2);
  EXPECT_FALSE(house.at("MorgaParent").getComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(house.at("MorgaParent/MorgaAnim/MorgaBody").activeSelf());
  EXPECT_TRUE(house.at("ExitDoorArea/CodeLock").activeSelf()) << "the door is locked as on Normal";

  house.runUntil(kHandOver + 1);
  auto& door = house.component<game::CheckExitDoor>("GameController");
  clearEasyLocks(door);
  ASSERT_TRUE(door.callMethod("openExitdoor"));
  house.tw().run(1.0);
  EXPECT_EQ(house.tw().scene().name(), "Scene") << "the code padlock is still on";
  door.DpadlockBort = true;
  ASSERT_TRUE(door.callMethod("openExitdoor"));
  house.tw().run(5.1);
  ASSERT_EQ(house.tw().scene().name(), "EndScene");
  engine::Scene& end = house.tw().scene();
  EXPECT_TRUE(end.findPath("Figures/Morga3Home")->activeSelf());
  EXPECT_TRUE(end.findPath("Canvas/TheEndText2")->activeSelf());
  EXPECT_FALSE(end.findPath("Figures/Morga1")->activeSelf());
  house.tw().run(12.0);
  EXPECT_GT(engine::renderOf(house.tw().world())->fog.endDistance, 30) << "no fog closes in on Practice";
  ASSERT_TRUE(runUntil(house, 14.0, [&] { return house.tw().scene().name() == "Menu"; }));
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

}  // namespace
