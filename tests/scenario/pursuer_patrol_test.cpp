// Her patrol in the real house, ten minutes on each difficulty, with the player out of her way:
// she keeps moving (outside her waypoint waits no stop longer than a locked door holds her), goes round many waypoints,
// and her agent always finds a path to where she is going.
#include <gtest/gtest.h>

#include <iostream>

#include "game/common/game_settings.h"
#include "game/pursuer/morga_tuning.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

// Outside her waypoint waits the longest she may stand is at a locked door: she rattles it, tries
// it and gives up at 10 s. Her agent brakes and starts over a few frames, so a second on top.
constexpr double kLongestIdle = game::morga::kLockedGiveUp + 1.0;
constexpr double kPatrol = 600;

class Patrol : public ::testing::TestWithParam<int> {};

TEST_P(Patrol, TenMinutesWithoutStallingOnEveryWaypointRoute) {
  PursuerHouse house(GetParam());
  house.putPlayerAway();
  Watch watch;
  house.watchFor(kPatrol, watch);

  std::cout << "difficulty " << GetParam() << ": longest stop " << watch.longestStop << " s from "
            << watch.longestStopFrom << " s at (" << watch.longestStopAt.x << ", " << watch.longestStopAt.y << ", "
            << watch.longestStopAt.z << ") while " << watch.longestStopDoing << "; longest stop outside a wait "
            << watch.longestIdle << " s while " << watch.longestIdleDoing << "; " << watch.arrivals << " arrivals at "
            << watch.reached.size() << " waypoints:";
  for (auto& [name, n] : watch.reached) std::cout << ' ' << name << 'x' << n;
  std::cout << "; frames without a complete path " << watch.framesWithoutPath << " (longest stretch "
            << watch.longestWithoutPath << " s, targets " << ::testing::PrintToString(watch.unreachable) << ")\n";

  EXPECT_LE(watch.longestIdle, kLongestIdle)
      << "she stood still at (" << watch.longestIdleAt.x << ", " << watch.longestIdleAt.y << ", "
      << watch.longestIdleAt.z << ") while " << watch.longestIdleDoing;
  // A waypoint walk is at most a minute and a half across the house, plus the 10 s wait.
  EXPECT_GE(watch.arrivals, 8);
  EXPECT_GE(watch.reached.size(), 5u) << "she keeps to a few waypoints";
  // A door left open carves its leaf; while it settles her path through that doorway can be cut
  // for a moment, which her next plan mends. A cut that lasts is a room she cannot reach.
  EXPECT_LT(watch.longestWithoutPath, 2.0) << "no complete path to " << ::testing::PrintToString(watch.unreachable);
  EXPECT_FALSE(house.morga->playerGetCaught) << "the player in the attic was never hers to catch";
}

std::string levelName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"Normal", "Easy", "Hard", "Extreme"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Patrol,
                         ::testing::Values(game::kNormal, game::kEasy, game::kHard, game::kExtreme), levelName);

}  // namespace
}  // namespace pursuer_scenario
