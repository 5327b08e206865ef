#pragma once
// The pursuer's numbers and names: her pace, the chase pace per difficulty, the seconds each rule
// waits, the distances, the clip names and the names she looks things up by.
#include <iterator>
#include <optional>

namespace game::morga {

// Patrol pace, whatever the difficulty.
inline constexpr float kPatrolSpeed = 1.2f;
inline constexpr float kPatrolClipSpeed = 0.9f;

struct ChaseTuning {
  float speed;      // morgasVarSpeed
  float clipSpeed;  // morgasAnimSpeed
};
// By "DiffData": 0 normal, 1 easy, 2 hard, 3 extreme, 4 practice (chases like normal).
inline constexpr ChaseTuning kChaseByDifficulty[] = {
    {4.3f, 2.0f}, {3.0f, 1.5f}, {5.0f, 2.7f}, {7.0f, 3.3f}, {4.3f, 2.0f}};
static_assert(std::size(kChaseByDifficulty) == 5);
// Out of range: leave the chase pace as it is.
inline std::optional<ChaseTuning> chaseFor(int difficulty) {
  if (difficulty < 0 || difficulty >= int(std::size(kChaseByDifficulty))) return std::nullopt;
  return kChaseByDifficulty[difficulty];
}

inline constexpr int kPractice = 4;

// Seconds.
inline constexpr float kWaypointWait = 10;
inline constexpr float kPatrolGiveUp = 80;
inline constexpr float kLostSight = 6;
inline constexpr float kSearch = 8;
inline constexpr float kHidingCheck = 3;
inline constexpr float kEyeColourReturn = 7;
inline constexpr float kBlindness = 30;
inline constexpr float kSaunaSafe = 30;
inline constexpr float kSaunaDoorReset = 20;
inline constexpr float kDoorOpen = 2;  // a closed door or the wardrobe
inline constexpr float kLockedRattleUntil = 2;
inline constexpr float kLockedOpenFrom = 4;
inline constexpr float kLockedGiveUp = 10;

// Distances, world units.
inline constexpr float kArrival = 5;
inline constexpr float kHidingCheckRange = 4;
inline constexpr float kNearPlayerFace = 4;
inline constexpr float kNearPlayerLetGo = 6;
inline constexpr float kChaseStoppingDistance = 2;
inline constexpr float kDoorRayLength = 3;
inline constexpr float kGroundRayLength = 5;
inline constexpr float kStairsAttackDistance = 4.5f;
inline constexpr float kFloorAttackDistance = 4;

inline constexpr int kDraws = 32;  // a draw is 1..32, two draws per waypoint

// Her clips.
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kIdle = "idle";
inline constexpr const char* kLook = "Look";
inline constexpr const char* kLookBed = "lookBed";
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kPepperHit = "pepperHit";
inline constexpr const char* kArrowHit = "arrowHit";
inline constexpr float kArrowHitClipSpeed = 0.8f;

// Names and tags she looks for.
inline constexpr const char* kMarker = "TempNavObjects(Clone)";
inline constexpr const char* kOldMarker = "TempNavObjects(Clone)Old";
inline constexpr const char* kNoiseTag = "noiseobject";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kStairs = "StairColliderC";
inline constexpr const char* kFloorName = "Golv";

}  // namespace game::morga
