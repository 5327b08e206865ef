#pragma once
// What the exit door asks of each difficulty: which locks the set-up puts on it, and which lock
// flags must be cleared before it opens. Kept apart from the component so tests can read the
// rules row by row.
#include <optional>
#include <vector>

namespace game {

class CheckExitDoor;

// The locks the one-time set-up puts on the door. `setUp` is false where the set-up does
// nothing and keeps looking every frame (Easy without the extra-lock option).
struct DoorLocks {
  bool setUp = false;
  bool codePadlock = false;  // extraLock, with its code placed by randomNR
  bool batteryLock = false;  // extraLockHard, with its battery placed by randomNR
  bool leverLock = false;    // extraLockExtreme
  bool practiceSwitchesHerOff = false;
};

// `level` is DiffData, `extraLockOption` is twoLocksOnOff = 1. A level with no row gives
// nothing: the door is left as the scene has it.
std::optional<DoorLocks> doorLocksFor(int level, bool extraLockOption);

using LockFlag = bool CheckExitDoor::*;

// The flags openExitdoor needs true. The code padlock's flag joins the plain levels' list only
// when the padlock was put on this run. nullopt for a level with no row: nothing happens.
std::optional<std::vector<LockFlag>> requiredLockFlags(int level, bool extraLockOption, bool extraLockPlaced);

// Which of the five places holds the code and the battery for a stored layout variant: 1 → the
// second place ... 4 → the fifth, 5 → the first; nullopt for any other value (none is placed).
std::optional<int> placeIndexFor(int randomNR);

}  // namespace game
