// She catches the player in the open hall while he holds an item: his view turns to her eye, his
// controls hide, the item drops, one capture sound plays, and the next morning finds him in bed
// and her at her start. Five captures on Normal lose the run. Hidden with his object off, in the
// house coffin or under a bed, he is caught all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "game/host/host_bridge.h"
#include "game/interaction/held_items.h"
#include "game/interaction/pick_up.h"
#include "game/state/player_caught.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

float horizontalDistance(vec3 a, vec3 b) { return glm::length(engine::vec2(a.x - b.x, a.z - b.z)); }

struct Capture {
  PursuerHouse& house;
  game::playerCaught& caught = house.component<game::playerCaught>("Player");

  explicit Capture(PursuerHouse& h) : house(h) {}

  engine::Object& camera() { return *caught.playerStop; }
  // Degrees between where his camera looks and her eye.
  float degreesOffHerEye() {
    const vec3 to = glm::normalize(caught.morgaEye->transform().position() - camera().transform().position());
    return glm::degrees(std::acos(std::clamp(glm::dot(camera().transform().forward(), to), -1.0f, 1.0f)));
  }
  std::vector<std::string> clipsStarted() {
    std::vector<std::string> out;
    for (auto& s : engine::AudioSystem::of(house.tw().world()).nullBackend()->started()) out.push_back(s.label.clip);
    return out;
  }
  // She stands in the stair hall's doorway looking down the hall; he is at its far end, his back
  // to her. True once she has him.
  bool caughtInTheHall() {
    if (!house.agent().warp({15.0f, 0.0f, 11.0f})) return false;
    house.morga->transform().setRotation(engine::quatFromEuler({0, 180, 0}));
    house.placePlayer({15.0f, 0.0f, 2.0f}, 180);
    return house.runUntilTrue(25, [&] { return house.morga->playerGetCaught; });
  }
};

struct Mode {
  const char* name;
  int nightmare;
  int hurts;   // the capture sound
  int laughs;  // her laugh, played over it in nightmare mode
};

class CaughtInTheOpen : public ::testing::TestWithParam<Mode> {};

TEST_P(CaughtInTheOpen, HeFacesHerDropsWhatHeHeldAndWakesInBedNextDay) {
  const Mode mode = GetParam();
  PursuerHouse house(game::kNormal);
  house.settings().setNightMareOnOff(mode.nightmare);
  Capture capture(house);

  ASSERT_TRUE(capture.caught.seeHolder && capture.caught.morgaEye && capture.caught.playerEye &&
              capture.caught.playerStop)
      << "the capture's wiring";
  game::PickUp& pick = *capture.caught.seeHolder->getComponent<game::PickUp>();
  const std::size_t hammer = *game::heldItemIndex("hammare");
  pick.items[hammer].model->setActive(true);
  pick.have("hammare") = true;
  const std::size_t hammersBefore = house.tw().scene().findAllWithTag("hammer").size();

  const std::size_t soundsBefore = capture.clipsStarted().size();
  ASSERT_TRUE(capture.caughtInTheHall()) << house.morga->situation;
  const double caughtAt = house.now();
  const float offBefore = capture.degreesOffHerEye();

  ASSERT_TRUE(house.runUntilTrue(10, [&] { return house.end->enDayStart; })) << "the capture did not end the day";
  const double dayEndAt = house.now();
  EXPECT_LT(capture.degreesOffHerEye(), offBefore - 1) << "his view turned towards her eye";
  ASSERT_TRUE(capture.caught.joystick);
  EXPECT_FALSE(capture.caught.joystick->activeSelf()) << "the controls hide";
  EXPECT_FALSE(pick.have("hammare")) << "the held item is dropped";
  EXPECT_EQ(house.tw().scene().findAllWithTag("hammer").size(), hammersBefore + 1) << "a put-down copy";

  ASSERT_TRUE(house.runUntilTrue(15, [&] { return house.days->daysCounter >= 2; })) << "no second day";
  std::vector<std::string> clips = capture.clipsStarted();
  clips.erase(clips.begin(), clips.begin() + static_cast<std::ptrdiff_t>(soundsBefore));
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "hurt"), mode.hurts) << "one capture sound that day";
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "morga_laugh"), mode.laughs);
  EXPECT_LT(
      horizontalDistance(house.at("Player").transform().position(), house.end->PlayerStartPos->transform().position()),
      0.5f)
      << "he starts day 2 in bed";
  EXPECT_LT(horizontalDistance(house.herFeet(), house.end->MorgaStartPos->transform().position()), 0.5f)
      << "she starts day 2 at her start";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << mode.name << ": caught at " << caughtAt << " s, day end at " << dayEndAt << " s, day 2 at "
            << house.now() << " s; view " << offBefore << " -> " << capture.degreesOffHerEye()
            << " degrees off her eye\n";
}

INSTANTIATE_TEST_SUITE_P(Modes, CaughtInTheOpen, ::testing::Values(Mode{"Normal", 0, 1, 0}, Mode{"Nightmare", 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The day's hand-over: her logic back on and him up and about.
bool handedOver(PursuerHouse& house) {
  engine::Object& player = house.at("Player");
  return house.runUntilTrue(60, [&] { return house.morga->enabled() && player.activeInHierarchy(); });
}

// Five captures on Normal: the fifth day end finds no day left and plays the game-over cutscene
// whose turn the store holds; it ends in the menu after the host hears 3 then 1. The turn passes
// on, so three runs in a row in one store see the car, the guillotine and the standard one.
void loseTheRun(PursuerHouse& house, const std::string& cutscene) {
  ASSERT_TRUE(handedOver(house));
  for (int capture = 1; capture <= 5; ++capture) {
    SCOPED_TRACE("capture " + std::to_string(capture));
    ASSERT_EQ(house.days->daysCounter, capture);
    ASSERT_TRUE(Capture(house).caughtInTheHall()) << house.morga->situation;
    ASSERT_TRUE(house.runUntilTrue(15, [&] { return house.end->enDayStart; }));
    if (capture < 5) {
      ASSERT_TRUE(house.runUntilTrue(15, [&] { return house.days->daysCounter == capture + 1; }));
      EXPECT_TRUE(house.dead->lastCutscene.empty()) << "game over after capture " << capture;
      ASSERT_TRUE(handedOver(house));
    }
  }
  const game::HostBridge& bridge = *house.tw().world().system<game::HostBridge>();
  const std::vector<int> before = bridge.states();
  ASSERT_TRUE(house.runUntilTrue(15, [&] { return !house.dead->lastCutscene.empty(); })) << "no game over";
  EXPECT_EQ(house.dead->lastCutscene, cutscene);
  const double cutsceneAt = house.now();
  ASSERT_TRUE(house.runUntilTrue(60, [&] { return house.tw().scene().name() == "Menu"; })) << "never reached the menu";
  const std::vector<int> reported(bridge.states().begin() + static_cast<std::ptrdiff_t>(before.size()),
                                  bridge.states().end());
  EXPECT_EQ(reported, (std::vector<int>{game::host_state::kRunEnded, game::host_state::kMainMenu}));
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << cutscene << ": lost at " << cutsceneAt << " s, in the menu " << house.now() - cutsceneAt << " s later\n";
}

TEST(CaughtFiveTimes, OnNormalThreeRunsInARowAreLostToTheCarTheGuillotineAndTheStandardEnding) {
  PursuerHouse house(game::kNormal);
  ASSERT_EQ(house.settings().diffGOsceneData(), 0) << "a fresh store";
  const char* const endings[] = {"startEndScene3", "startEndScene2", "startEndScene"};
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    if (run > 0) house.enter();
    loseTheRun(house, endings[run]);
    if (HasFatalFailure()) return;
    EXPECT_EQ(house.settings().diffGOsceneData(), (run + 1) % 3) << "the next run's turn";
  }
}

}  // namespace
}  // namespace pursuer_scenario

namespace pursuer_scenario {
namespace {

// Hidden in the house coffin his object is off, and with it his side of the capture: after her
// 3 s look at the coffin she pulls him out, his capture runs and the day ends.
TEST(CaughtWithThePlayerOff, SheOpensTheHouseCoffinAndTheDayEnds) {
  PursuerHouse house(game::kNormal);
  engine::Object& player = house.at("Player");
  engine::Object& coffinSide = house.at("Furniture/BedroomFurniture/HouseCoffin/HouseCoffinTarget");
  const vec3 putAt = house.at("Furniture/BedroomFurniture/HouseCoffin/HouseCoffinPlayerPos").transform().position();
  ASSERT_TRUE(house.agent().warp(coffinSide.transform().position() + vec3(1.0f, 0, 0)));
  // As his hide button leaves it, with her chasing him.
  player.setActive(false);
  house.morga->playerHidingInCoffin = house.morga->hidingInCoffin4 = true;
  house.morga->morgaIsFollow = house.morga->huntPlayer = true;
  house.morga->target = engine::Ref<engine::Object>(&coffinSide);
  ASSERT_EQ(house.tw().scene().find("Main Camera"), nullptr) << "his camera is off with him";

  ASSERT_TRUE(house.runUntilTrue(5, [&] { return player.activeSelf(); })) << house.morga->situation;
  const double outAt = house.now();
  EXPECT_LT(horizontalDistance(player.transform().position(), putAt), 0.5f) << "pulled out beside the coffin";
  ASSERT_TRUE(house.runUntilTrue(2, [&] { return house.end->enDayStart; })) << "his capture did not end the day";
  ASSERT_TRUE(house.runUntilTrue(10, [&] { return house.days->daysCounter == 2; }));
  ASSERT_TRUE(house.runUntilTrue(20, [&] { return house.morga->enabled() && player.activeSelf(); }));
  EXPECT_LT(horizontalDistance(player.transform().position(), house.end->PlayerStartPos->transform().position()), 0.5f)
      << "he starts day 2 in bed";
  EXPECT_FALSE(house.morga->playerHidingInCoffin);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << "pulled out of the coffin at " << outAt << " s\n";
}

}  // namespace
}  // namespace pursuer_scenario

namespace pursuer_scenario {
namespace {

// Under bed 3 as his hide button leaves him, with her on his heels: after 3 s at the bed she
// looks under it, the screen goes black, the bed's view turns back to its rest and goes, and
// the next morning finds him in his own bed. The ordinary day end's guard is never taken.
TEST(CaughtUnderABed, SheLooksUnderItAndTheNextMorningStartsWithTheBedPutBack) {
  PursuerHouse house(game::kNormal);
  const std::string bed = "Furniture/BedroomFurniture/Bed3";
  engine::Object& player = house.at("Player");
  engine::Object& view = house.at(bed + "/UnderBed3/BedCam3");
  engine::Object& bedSide = house.at(bed + "/BedTarget3");
  ASSERT_TRUE(house.agent().warp(bedSide.transform().position() + vec3(0.5f, 0, 0.5f)));
  player.setActive(false);
  view.setActive(true);
  view.transform().setLocalEulerAngles({10, 30, 0});  // turned towards her
  house.morga->playerHidingUnderBed = house.morga->hidingUnderBed3 = true;
  house.morga->morgaIsFollow = house.morga->huntPlayer = true;
  house.morga->target = engine::Ref<engine::Object>(&bedSide);

  ASSERT_TRUE(house.runUntilTrue(5, [&] { return house.morga->morgaLookUnderBed; })) << house.morga->situation;
  const double lookAt = house.now();
  EXPECT_EQ(house.at("MorgaParent/MorgaAnim").getComponent<engine::Animation>()->lastPlayed(), "lookBed");
  bool guardTaken = false;
  ASSERT_TRUE(house.runUntilTrue(10, [&] {
    guardTaken = guardTaken || house.end->enDayStart;
    return house.days->daysCounter == 2;
  })) << "no next morning";
  const double nextDayAt = house.now();
  EXPECT_NEAR(nextDayAt - lookAt, 1.7 + 2 + 3 + 0.1, 0.05);
  EXPECT_FALSE(guardTaken) << "not the ordinary day end";
  EXPECT_FALSE(view.activeSelf()) << "the bed's view goes";
  const engine::vec3 rest = engine::quatFromEuler({0, 270, 0}) * engine::kForward;
  EXPECT_GT(glm::dot(view.transform().localRotation() * engine::kForward, rest), 0.9999f) << "back at its rest yaw";
  EXPECT_FALSE(house.morga->morgaLookUnderBed || house.morga->playerHidingUnderBed || house.morga->hidingUnderBed3);
  EXPECT_LT(horizontalDistance(house.herFeet(), house.end->MorgaStartPos->transform().position()), 0.5f);

  ASSERT_TRUE(house.runUntilTrue(20, [&] { return house.morga->enabled() && player.activeSelf(); }));
  EXPECT_LT(horizontalDistance(player.transform().position(), house.end->PlayerStartPos->transform().position()), 0.5f)
      << "he starts day 2 in bed";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
  std::cout << "under the bed: she looked at " << lookAt << " s, day 2 began " << nextDayAt - lookAt << " s later\n";
}

}  // namespace
}  // namespace pursuer_scenario

namespace pursuer_scenario {
namespace {

// The house may select the striking capture: she swings ("Hit") and he falls ("PlayerDie") on
// his camera before the day end, which then snaps his fall back.
TEST(CaughtWithAStrike, HerHitAndHisFallPlayOnTheHousesClips) {
  PursuerHouse house(game::kNormal);
  house.morga->playerCaughtLastTime = true;
  Capture capture(house);
  auto& her = *house.at("MorgaParent/MorgaAnim").getComponent<engine::Animation>();
  auto& his = *capture.caught.MainCam->getComponent<engine::Animation>();
  ASSERT_TRUE(her.has("Hit") && his.has("PlayerDie")) << "the clips the capture plays";

  ASSERT_TRUE(capture.caughtInTheHall()) << house.morga->situation;
  house.tw().frames(1);
  EXPECT_EQ(her.lastPlayed(), "Hit");
  EXPECT_TRUE(her.isPlaying("Hit"));
  EXPECT_NE(his.lastPlayed(), "PlayerDie") << "not before her blow lands";
  ASSERT_TRUE(house.runUntilTrue(2, [&] { return house.end->enDayStart; }));
  EXPECT_EQ(his.lastPlayed(), "PlayerDie");
  EXPECT_TRUE(his.isPlaying("PlayerDie"));
  EXPECT_EQ(his.speed("PlayerDie"), 1);
  house.tw().run(4.5);
  EXPECT_EQ(his.speed("PlayerDie"), -50) << "the day end snaps it back";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

}  // namespace
}  // namespace pursuer_scenario
