/*
 * Brings the house to the point where her logic runs, places the player in it, and samples her
 * frame by frame. The constructor plays through the hand-over and starts the standing-still clocks
 * at her feet; watchFor then measures each frame against them and raises the maxima in the
 * caller's Watch. The clocks are members, so a stretch of standing still or without a path carries
 * over from one watchFor call to the next.
 */
#include "tests/scenario/pursuer_house.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/character_controller.h"

namespace pursuer_scenario {

namespace {
// The attic store: no waypoint up there, and floors between her and him.
constexpr vec3 kOutOfHerWay{25.0f, 7.2f, 10.0f};
constexpr float kStill = 0.1f;  // metres: closer than this to one spot counts as standing still
}  // namespace

PursuerHouse::PursuerHouse(int difficulty, std::uint64_t seed, bool nightmare)
    : PursuerHouse(
          [difficulty, nightmare](game::GameSettings& s) {
            s.chooseDifficulty(difficulty);
            if (nightmare) s.setNightMareOnOff(1);
          },
          seed) {}

PursuerHouse::PursuerHouse(const std::function<void(game::GameSettings&)>& prepare, std::uint64_t seed)
    : House(prepare, seed) {
  runUntil(day_cycle_scenario::kHandOver + 0.5);
  if (!morga->enabled()) throw std::runtime_error("the first morning did not hand her logic over");
  anchor_ = herFeet();
  anchorSince_ = idleSince_ = now();
}

void PursuerHouse::placePlayer(vec3 feet, float yaw) {
  engine::Object& player = at("Player");
  // From the transform's origin to the capsule's bottom: with centre 0 and height 2 it is -1 in y,
  // so the origin goes 1 m above the wanted feet, plus 0.05 m of clearance.
  vec3 offset(0.0f);
  if (auto* capsule = player.getComponent<engine::CharacterController>())
    offset = capsule->center - vec3(0, capsule->height / 2, 0);
  player.transform().setPositionAndRotation(feet - offset + vec3(0, 0.05f, 0), engine::quatFromEuler({0, yaw, 0}));
  tw().frames(2);
}

void PursuerHouse::putPlayerAway() { placePlayer(kOutOfHerWay, 0); }

void PursuerHouse::watchFor(double seconds, Watch& watch) {
  const double end = now() + seconds;
  while (now() < end) {
    const bool wasWaiting = morga->waypointStop;
    tw().frames(1);
    const vec3 feet = herFeet();
    // Measured from the anchor, not the last frame, so slow creeping adds up: at 0.03 m a frame
    // she counts as moved on the fourth.
    if (glm::length(feet - anchor_) > kStill) {
      anchor_ = feet;
      anchorSince_ = idleSince_ = now();
    } else if (now() - anchorSince_ > watch.longestStop) {
      watch.longestStop = now() - anchorSince_;
      watch.longestStopAt = feet;
      watch.longestStopFrom = anchorSince_;
      watch.longestStopDoing = morga->situation;
    }
    // A waypoint wait keeps pushing the idle clock forward, so it lengthens longestStop but not
    // longestIdle.
    if (morga->waypointStop) {
      idleSince_ = now();
    } else if (now() - idleSince_ > watch.longestIdle) {
      watch.longestIdle = now() - idleSince_;
      watch.longestIdleAt = feet;
      watch.longestIdleDoing = morga->situation;
    }
    // Only the frame on which the wait begins counts, giving one arrival however long she stays.
    if (morga->waypointStop && !wasWaiting && morga->target) {
      ++watch.arrivals;
      ++watch.reached[morga->target->name()];
    }
    engine::NavMeshAgent& a = agent();
    // A door she is opening carves while it swings, so for a moment her way through is shut:
    // only frames away from a door count.
    const bool atDoor = morga->morgaSeeDoor || morga->morgaSeeLockedDoor;
    if (a.enabled() && morga->target && !morga->waypointStop && !atDoor &&
        a.pathStatus() != engine::NavPathStatus::Complete) {
      ++watch.framesWithoutPath;
      // -1 means no stretch is open; its first frame measures 0 s, so a lone frame raises the
      // count but not the longest time.
      if (pathlessSince_ < 0) pathlessSince_ = now();
      watch.longestWithoutPath = std::max(watch.longestWithoutPath, now() - pathlessSince_);
      const std::string name = morga->target->name();
      if (std::find(watch.unreachable.begin(), watch.unreachable.end(), name) == watch.unreachable.end())
        watch.unreachable.push_back(name);
    } else {
      pathlessSince_ = -1;
    }
  }
}

}  // namespace pursuer_scenario
