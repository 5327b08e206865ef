// The staged game-over cutscenes in the real house, each played from the last day end to the
// menu: what is on screen at its telling moments, her loose limp body cleared first, and the
// screen fades running on while the clock is paused.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/ui/image.h"
#include "game/host/host_bridge.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

bool on(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }
float distance(const engine::Ref<engine::Object>& a, const engine::Ref<engine::Object>& b) {
  return glm::length(a->transform().position() - b->transform().position());
}

// One moment of a cutscene: seconds after it started, what must hold then.
struct Moment {
  double at;
  const char* what;
  std::function<bool(game::playerDead&)> holds;
};

struct Row {
  const char* name;
  int turn;  // the stored DiffGOsceneData that picks this cutscene
  const char* cutscene;
  bool game::playerDead::*running;
  // Seconds from the cutscene's start to the menu.
  double toMenu;
  std::vector<Moment> moments;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Where the player has left the car by the time he loses: backed up against the garage's rear.
constexpr engine::vec3 kCarDrivenBack{35.0f, 0.0f, 9.0f};

const Row kRows[] = {
    {"Standard",
     2,
     "startEndScene",
     &game::playerDead::endSceneRunning,
     25.9,
     {{1.0, "she stands over his bed, seen from it",
       [](game::playerDead& d) {
         return on(d.cam1) && !on(d.playerInBed) && on(d.morga) && distance(d.morga, d.MorgaEndPos) < 0.3f &&
                on(d.bloodscreenEnd) && on(d.soundHolder) && !on(d.musicHolder) && !on(d.cellarDoor);
       }},
      {7.5, "his view from the cell floor, his body gone",
       [](game::playerDead& d) { return on(d.cam2) && !on(d.cam1) && !on(d.player) && !on(d.morgaOverPlayer); }},
      {15.4, "she leans over him, fast",
       [](game::playerDead& d) {
         return on(d.morgaOverPlayer) && d.morgaOverPlayerAnim->isPlaying("MorgaEnd") &&
                d.morgaOverPlayerAnim->speed("MorgaEnd") == 3 && d.blackScreenTexture->alpha() < 0.1f;
       }},
      {16.2, "black", [](game::playerDead& d) { return d.blackScreenTexture->alpha() > 0.99f; }}}},
    {"Guillotine",
     1,
     "startEndScene2",
     &game::playerDead::endSceneRunning2,
     22.5,
     {{1.0, "the guillotine's stage, her real self gone",
       [](game::playerDead& d) {
         return on(d.endScene2) && !on(d.morga) && !on(d.BGnoiceHolder) && !on(d.musicHolder) &&
                !on(d.giljoSoundHolder) && !d.giljoAnimHolder->isPlaying("giljotinOn");
       }},
      {10.0, "she looks him over",
       [](game::playerDead& d) { return d.morgaAnimHolder->lastPlayed() == "MorgaLooking"; }},
      {11.8, "she pulls and the blade falls",
       [](game::playerDead& d) {
         return d.morgaAnimHolder->lastPlayed() == "MorgaPullGiljotin" && d.giljoAnimHolder->isPlaying("giljotinOn") &&
                on(d.giljoSoundHolder);
       }},
      {12.8, "black", [](game::playerDead& d) { return d.blackScreenTexture->alpha() > 0.99f; }}}},
    {"Car",
     0,
     "startEndScene3",
     &game::playerDead::endSceneRunning3,
     30.5,
     {{1.0, "beside her seat in the car, put back where it starts, engine running",
       [](game::playerDead& d) {
         return on(d.PlayerendScene3) && distance(d.Car, d.CarStartPos) < 0.01f && !on(d.carSensors) &&
                !on(d.carBumper) && on(d.carEngineStart) && on(d.carEngineSound) && !on(d.morgaInCar) && !on(d.morga) &&
                d.Motorhuv->getComponent<engine::Animation>()->lastPlayed() == "motorhuvClose";
       }},
      {8.0, "she sits at the wheel", [](game::playerDead& d) { return on(d.morgaInCar) && !on(d.carReverseSound); }},
      {15.5, "she backs the car up",
       [](game::playerDead& d) {
         return d.Car->getComponent<engine::Animation>()->lastPlayed() == "CarReverse" && on(d.carReverseSound) &&
                d.Car->transform().position().z > d.CarStartPos->transform().position().z + 1;
       }},
      {20.3, "and rams it forward",
       [](game::playerDead& d) {
         return d.Car->getComponent<engine::Animation>()->lastPlayed() == "CarForward" && on(d.carForwardSound) &&
                !on(d.carCrashSound);
       }},
      {20.8, "the crash, black",
       [](game::playerDead& d) { return on(d.carCrashSound) && d.blackScreenTexture->alpha() > 0.99f; }}}},
};

class StagedCutscene : public ::testing::TestWithParam<Row> {};

TEST_P(StagedCutscene, PlaysItsMomentsAfterClearingHerLimpBodyAndEndsInTheMenu) {
  const Row& row = GetParam();
  House house([&](game::GameSettings& s) {
    s.chooseDifficulty(game::kNormal);
    s.setDiffGOsceneData(row.turn);
  });
  house.runUntil(kHandOver + 1);
  house.at("GarageParts/Car").transform().setPosition(kCarDrivenBack);
  // Knocked down in the last moments of the run, she left her limp body behind.
  house.tw().create("MorgaRagdoll(Clone)");
  house.days->daysCounter = 6;
  house.end->startSequence(house.end->EndDay());
  house.tw().run(6.9);
  ASSERT_TRUE(house.dead->lastCutscene.empty()) << "the day end runs 7 s";
  ASSERT_NE(house.tw().scene().find("MorgaRagdoll(Clone)"), nullptr);

  for (int frame = 0; frame < 30 && house.dead->lastCutscene.empty(); ++frame) house.tw().frames(1);
  ASSERT_EQ(house.dead->lastCutscene, row.cutscene);
  const double start = house.now();
  EXPECT_TRUE(house.dead->*row.running);
  EXPECT_EQ(house.tw().scene().find("MorgaRagdoll(Clone)"), nullptr) << "her limp body is cleared first";

  for (const Moment& moment : row.moments) {
    SCOPED_TRACE(moment.what);
    house.runUntil(start + moment.at);
    EXPECT_TRUE(moment.holds(*house.dead)) << "at " << moment.at << " s";
  }
  EXPECT_EQ(house.tw().scene().name(), "Scene");

  const game::HostBridge& bridge = *house.tw().world().system<game::HostBridge>();
  house.runUntil(start + row.toMenu - 0.5);
  EXPECT_EQ(house.tw().scene().name(), "Scene") << "not yet in the menu";
  house.runUntil(start + row.toMenu + 0.5);
  EXPECT_EQ(house.tw().scene().name(), "Menu");
  EXPECT_EQ(bridge.states(), (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cutscenes, StagedCutscene, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A game paused as the guillotine's cutscene starts: its timed steps wait for the clock, but the
// screen still fades in from black over its 6 s, so the paused player is not left at black.
TEST(StagedCutscene, TheScreenFadesRunOnWhileTheClockIsPaused) {
  House house([](game::GameSettings& s) {
    s.chooseDifficulty(game::kNormal);
    s.setDiffGOsceneData(1);
  });
  house.runUntil(kHandOver + 1);
  house.days->daysCounter = 6;
  house.endTheDay();
  ASSERT_EQ(house.dead->lastCutscene, "startEndScene2");
  house.tw().time().timeScale = 0;
  house.tw().run(6.5);
  EXPECT_LT(house.dead->blackScreenTexture->alpha(), 0.01f);
  EXPECT_TRUE(house.dead->morgaAnimHolder->lastPlayed().empty() || house.dead->morgaAnimHolder->lastPlayed() == "idle")
      << "her steps wait for the clock";
  house.tw().time().timeScale = 1;
  house.tw().run(9);
  EXPECT_EQ(house.dead->morgaAnimHolder->lastPlayed(), "idle") << "9.5 s of game time to her first move";
  house.tw().run(1);
  EXPECT_EQ(house.dead->morgaAnimHolder->lastPlayed(), "MorgaLooking") << "and go on with it";
}

}  // namespace
