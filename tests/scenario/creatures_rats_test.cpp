// The rats of the nightmare house, in the real house: they wander the navigation mesh by runs and
// pauses, a bite hurts the player, calls nothing and sends the rat on, and both rats are about again
// on the next day. Without nightmare mode there are none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.h"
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
  std::vector<double> pauses;  // seconds stood between arriving and running on
  float farthest = 0;          // from where it started
  bool offTheMesh = false;
};

Wandering watchRat(PursuerHouse& house, const char* path, double seconds) {
  auto& rat = house.component<game::ratController>(path);
  engine::Object& body = house.at(path);
  const vec3 start = body.transform().position();
  Wandering w;
  bool running = rat.ratR;
  double stoppedAt = -1;
  const double end = house.now() + seconds;
  while (house.now() < end) {
    house.tw().frames(1);
    if (rat.ratR && !running) {
      ++w.runs;
      if (stoppedAt >= 0) w.pauses.push_back(house.now() - stoppedAt);
    }
    if (!rat.ratR && running) stoppedAt = house.now();
    running = rat.ratR;
    w.farthest = std::max(w.farthest, glm::distance(body.transform().position(), start));
    w.offTheMesh |= !rat.agent->isOnNavMesh();
  }
  return w;
}

TEST(RatsHouse, EachRatRunsStopsStandsItsWaitAndRunsOnOverTheMesh) {
  PursuerHouse house = nightmareHouse();
  house.putPlayerAway();
  for (const char* path : kRats) {
    SCOPED_TRACE(path);
    auto& rat = house.component<game::ratController>(path);
    const Wandering w = watchRat(house, path, 45);
    EXPECT_GE(w.runs, 3);
    EXPECT_GT(w.farthest, 2.0f) << "it gets about";
    EXPECT_FALSE(w.offTheMesh);
    ASSERT_FALSE(w.pauses.empty());
    for (double pause : w.pauses) {
      // A stop picks the next point a frame later, then it stands its wait; a run cut short by a
      // new destination pauses without stopping first, so no pause is shorter.
      EXPECT_GE(pause, rat.waitingTimer);
      EXPECT_LE(pause, rat.waitingTimer + 0.1);
    }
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

}  // namespace
}  // namespace pursuer_scenario
