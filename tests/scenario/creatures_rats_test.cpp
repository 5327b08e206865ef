// The rats of the nightmare house, in the real house: they wander the navigation mesh by runs and
// pauses, a bite hurts the player, calls nothing and sends the rat on, and both rats are about again
// on the next day. Without nightmare mode there are none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "game/pursuer/rat_controller.h"
#include "game/state/player_caught.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

const char* const kRats[] = {"DayCycleDecor/Rats/Rat1", "DayCycleDecor/Rats/Rat2"};

PursuerHouse nightmareHouse() {
  return PursuerHouse([](game::GameSettings& s) {
    s.chooseDifficulty(0);
    s.setNightMareOnOff(1);
  });
}

TEST(RatsHouse, OnlyTheNightmareHouseHasThem) {
  for (int nightmare : {0, 1}) {
    SCOPED_TRACE(nightmare ? "nightmare" : "ordinary");
    PursuerHouse house([nightmare](game::GameSettings& s) {
      s.chooseDifficulty(0);
      s.setNightMareOnOff(nightmare);
    });
    for (const char* rat : kRats) EXPECT_EQ(house.at(rat).activeInHierarchy(), nightmare == 1) << rat;
  }
}

// What one rat did over a stretch of play.
struct Wandering {
  int runs = 0;
  std::vector<double> waits;  // each pause before a run, start to end
  double longestStand = 0;    // standing with no pause running: its way shut
  float farthest = 0;         // from where it started
  bool offTheMesh = false;
};

Wandering watchRat(PursuerHouse& house, const char* path, double seconds) {
  auto& rat = house.component<game::ratController>(path);
  engine::Object& body = house.at(path);
  const vec3 start = body.transform().position();
  Wandering w;
  bool running = rat.ratR, waiting = rat.wait;
  double waitFrom = -1, standFrom = -1;
  const double end = house.now() + seconds;
  while (house.now() < end) {
    house.tw().frames(1);
    if (rat.ratR && !running) ++w.runs;
    running = rat.ratR;
    if (rat.wait && !waiting) waitFrom = house.now();
    if (!rat.wait && waiting && waitFrom >= 0) w.waits.push_back(house.now() - waitFrom);
    waiting = rat.wait;
    const bool standing = !rat.wait && !rat.ratR;
    if (!standing)
      standFrom = -1;
    else if (standFrom < 0)
      standFrom = house.now();
    else
      w.longestStand = std::max(w.longestStand, house.now() - standFrom);
    w.farthest = std::max(w.farthest, glm::distance(body.transform().position(), start));
    w.offTheMesh |= !rat.agent->isOnNavMesh();
  }
  return w;
}

TEST(RatsHouse, EachRatRunsStopsStandsItsWaitAndRunsOnOverTheMesh) {
  PursuerHouse house = nightmareHouse();
  house.putPlayerAway();
  house.at("MorgaParent").setActive(false);  // her walking into a rat ends its wait: the next test
  for (const char* path : kRats) {
    SCOPED_TRACE(path);
    auto& rat = house.component<game::ratController>(path);
    const Wandering w = watchRat(house, path, 100);
    EXPECT_GE(w.runs, 8);
    EXPECT_GT(w.farthest, 2.0f) << "it gets about";
    EXPECT_FALSE(w.offTheMesh);
    ASSERT_GE(w.waits.size(), 8u);
    for (double wait : w.waits) EXPECT_NEAR(wait, rat.waitingTimer, 0.05);
    // A point it cannot run to (a shut door across the way) costs it a second and another wait,
    // never the stretch until its next draw.
    EXPECT_LE(w.longestStand, game::ratController::kGiveUpAfter + 0.05);
    EXPECT_FALSE(rat.boxCol->enabled() && rat.ratR) << "its body gets out of the way while it runs";
  }
}

TEST(RatsHouse, ABiteHurtsTheNoiseIsLeftTheRatRunsOnAndTheDayGoesOn) {
  PursuerHouse house = nightmareHouse();
  house.putPlayerAway();
  auto& rat = house.component<game::ratController>(kRats[0]);
  ASSERT_TRUE(house.runUntilTrue(40, [&] { return rat.wait; })) << "it pauses before a run";
  engine::Object& bite = house.at(std::string(kRats[0]) + "/RatBite");
  house.placePlayer(bite.transform().position() - vec3(0, 0.2f, 0), 0);

  auto& hurt = house.component<engine::Animation>("Player/CameraShakeAnim/Main Camera");
  EXPECT_TRUE(hurt.isPlaying("playerHurt"));
  EXPECT_NE(house.tw().scene().findPath("RatNoise(Clone)"), nullptr) << "the noise object is left";
  EXPECT_FALSE(rat.wait) << "the bite ends its pause";
  EXPECT_TRUE(house.runUntilTrue(1.0, [&] { return rat.ratR; })) << "and it runs on";

  house.tw().run(3.0);
  auto& caught = house.component<game::playerCaught>("Player");
  EXPECT_FALSE(caught.morgaTakePlayer || caught.spiderBitePlayer || caught.explodingPlayer) << "no capture";
  EXPECT_FALSE(house.morga->playerGetCaught);
  EXPECT_EQ(house.days->daysCounter, 1);

  house.endTheDay();
  ASSERT_TRUE(house.runUntilTrue(60, [&] { return house.morga->enabled() && house.at("Player").activeInHierarchy(); }));
  house.putPlayerAway();
  for (const char* path : kRats) {
    SCOPED_TRACE(std::string("day 2, ") + path);
    EXPECT_TRUE(house.at(path).activeInHierarchy());
    EXPECT_GE(watchRat(house, path, 35).runs, 1) << "it wanders again";
  }
}

TEST(RatsHouse, HerWalkingIntoARatOnlyMakesItSqueakAndRunOn) {
  PursuerHouse house = nightmareHouse();
  house.putPlayerAway();
  auto& rat = house.component<game::ratController>(kRats[1]);
  ASSERT_TRUE(house.runUntilTrue(40, [&] { return rat.wait; })) << "it pauses before a run";
  auto& started = engine::AudioSystem::of(house.tw().world()).nullBackend()->started();
  const auto squeaks = [&](const char* clip) {
    return std::count_if(started.begin(), started.end(), [&](const auto& s) { return s.label.clip == clip; });
  };
  ASSERT_TRUE(house.agent().warp(house.at(std::string(kRats[1]) + "/RatBite").transform().position()));
  house.tw().frames(3);
  EXPECT_GE(squeaks("rat_squeak_low"), 1);
  EXPECT_EQ(squeaks("rat_squeak"), 0) << "the bite's squeak is for the player";
  EXPECT_EQ(house.tw().scene().findPath("RatNoise(Clone)"), nullptr) << "no noise is left";
  EXPECT_FALSE(house.component<engine::Animation>("Player/CameraShakeAnim/Main Camera").isPlaying("playerHurt"));
  EXPECT_FALSE(rat.wait) << "its pause ends";
}

}  // namespace
}  // namespace pursuer_scenario
