/*
 * Answers the door's rule questions from the values passed in and keeps no state. doorLocksFor()
 * and requiredLockFlags() both go through rowFor(), so a level without a row gets nothing from
 * either. The required flags are not read from the table's lock columns, so a change to a level's
 * locks has to be made in both places.
 */
#include "game/escape/exit_door_rules.h"

#include <algorithm>
#include <iterator>

#include "game/common/game_settings.h"
#include "game/escape/check_exit_door.h"

namespace game {

namespace {

// Without the option; with it every level that sets up at all puts all three locks on.
struct LocksRow {
  int level;
  DoorLocks withoutOption;
};
constexpr LocksRow kLocksRows[] = {
    {kNormal, {.setUp = true, .codePadlock = true}},
    {kEasy, {.setUp = false}},
    {kHard, {.setUp = true, .codePadlock = true, .batteryLock = true}},
    {kExtreme, {.setUp = true, .codePadlock = true, .batteryLock = true, .leverLock = true}},
    {kPractice, {.setUp = true, .codePadlock = true, .practiceSwitchesHerOff = true}},
};

const LocksRow* rowFor(int level) {
  auto row =
      std::find_if(std::begin(kLocksRows), std::end(kLocksRows), [&](const LocksRow& r) { return r.level == level; });
  return row == std::end(kLocksRows) ? nullptr : &*row;
}

constexpr LockFlag kBase[] = {&CheckExitDoor::lampa1ok, &CheckExitDoor::lampa2ok, &CheckExitDoor::planka1Bort,
                              &CheckExitDoor::planka2Bort, &CheckExitDoor::hangLockBort};

}  // namespace

std::optional<DoorLocks> doorLocksFor(int level, bool extraLockOption) {
  const LocksRow* row = rowFor(level);
  if (!row) return std::nullopt;
  // A copy, so the option changes this answer and not the table. practiceSwitchesHerOff keeps the
  // row's value with the option on.
  DoorLocks locks = row->withoutOption;
  // Extreme puts every lock on whatever the option says.
  if (extraLockOption) locks.setUp = locks.codePadlock = locks.batteryLock = locks.leverLock = true;
  return locks;
}

std::optional<std::vector<LockFlag>> requiredLockFlags(int level, bool extraLockOption, bool extraLockPlaced) {
  if (!rowFor(level)) return std::nullopt;
  std::vector<LockFlag> flags(std::begin(kBase), std::end(kBase));
  // The list grows from the five base flags: nine for Extreme or the option, eight for Hard, six
  // for another level with the padlock placed, otherwise five.
  const bool allFour = level == kExtreme || extraLockOption;
  if (allFour || level == kHard) {
    flags.push_back(&CheckExitDoor::extraLockPlaced);
    flags.push_back(&CheckExitDoor::DpadlockBort);
    flags.push_back(&CheckExitDoor::batteryLockOk);
    if (allFour) flags.push_back(&CheckExitDoor::extremeLockOk);
  } else if (extraLockPlaced) {
    flags.push_back(&CheckExitDoor::DpadlockBort);
  }
  return flags;
}

std::optional<int> placeIndexFor(int randomNR) {
  // The range test has to come before the remainder, which would turn 0 or 10 into index 0 and -1
  // into a negative index.
  if (randomNR < 1 || randomNR > 5) return std::nullopt;
  return randomNR % 5;  // 1..4 → places 2..5 (index 1..4), 5 → place 1 (index 0)
}

}  // namespace game
