#pragma once
// The pursuer in the real house after the first morning's hand-over, with what her scenarios
// watch: where she stands still and for how long, the waypoints she reaches, and the frames in
// which her agent had no complete path to where she was going.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_agent.h"
#include "tests/scenario/day_cycle_house.h"

namespace pursuer_scenario {

using engine::vec3;

struct Watch {
  double longestStop = 0;  // seconds she stood within 0.1 m of one spot
  vec3 longestStopAt{};
  double longestStopFrom = 0;    // game time the stop began
  std::string longestStopDoing;  // her situation while she stood there
  // The longest stretch of standing still outside her waypoint waits (at doors, searching, or
  // stuck): a wait may follow a wait when the draw picks the same waypoint again.
  double longestIdle = 0;
  vec3 longestIdleAt{};
  std::string longestIdleDoing;
  std::map<std::string, int> reached;  // waypoint -> arrivals
  int arrivals = 0;
  int framesWithoutPath = 0;             // frames with a destination but a partial or no path
  double longestWithoutPath = 0;         // seconds in one stretch of such frames
  std::vector<std::string> unreachable;  // the targets of those frames, once each
};

class PursuerHouse : public day_cycle_scenario::House {
 public:
  // In nightmare mode her hunts have their music.
  explicit PursuerHouse(int difficulty, std::uint64_t seed = 1, bool nightmare = false);
  // With settings of its own written first (nightmare mode, say).
  explicit PursuerHouse(const std::function<void(game::GameSettings&)>& prepare, std::uint64_t seed = 1);

  // The player put where she never walks (the attic store) so she patrols undisturbed.
  void putPlayerAway();
  void placePlayer(vec3 feet, float yaw);
  vec3 herFeet() { return morga->transform().position(); }
  engine::NavMeshAgent& agent() { return *morga->getComponent<engine::NavMeshAgent>(); }

  // Runs `seconds` of game time, one frame at a time, adding to `watch`.
  void watchFor(double seconds, Watch& watch);
  // Runs until `done` holds or `seconds` pass; true when it held.
  template <class Done>
  bool runUntilTrue(double seconds, Done done) {
    const double end = now() + seconds;
    while (now() < end) {
      tw().frames(1);
      if (done()) return true;
    }
    return false;
  }

 private:
  vec3 anchor_{};
  double anchorSince_ = 0;
  double idleSince_ = 0;  // standing still and not waiting since
  double pathlessSince_ = -1;
  bool wasStopped_ = false;
};

}  // namespace pursuer_scenario
