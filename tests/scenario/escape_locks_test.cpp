// The exit door's locks in the real house, for every difficulty with and without the extra-lock
// option: which locks the first frame puts on the door, where the code and the battery turn up
// for each stored layout, and which lock flags the door asks for before it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/escape/check_exit_door.h"
#include "game/interaction/pick_up.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

// Each name is a field of CheckExitDoor that set() writes by string. The opening test walks this
// list to switch off the flags a row does not require, so a lock flag left out here would keep
// whatever value the house gave it.
const std::vector<std::string> kAllFlags = {"lampa1ok",     "lampa2ok",      "planka1Bort",
                                            "planka2Bort",  "hangLockBort",  "extraLockPlaced",
                                            "DpadlockBort", "batteryLockOk", "extremeLockOk"};
const std::vector<std::string> kBase = {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort"};

// Copies kBase and appends to the copy, so the shared list stays as it is for the next caller.
std::vector<std::string> basePlus(std::vector<std::string> more) {
  std::vector<std::string> all = kBase;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}
// Must stay below kBase: globals in one file are initialized top to bottom, and basePlus would
// otherwise copy a vector not yet constructed.
const std::vector<std::string> kEveryLock =
    basePlus({"extraLockPlaced", "DpadlockBort", "batteryLockOk", "extremeLockOk"});

// The three lock bools say what the first frame shows; `required` says what the door asks for.
// They can differ: on Normal the code padlock is on, so extraLockPlaced is true, yet the door's
// list holds only DpadlockBort beyond the base.
struct LockRow {
  const char* name;
  int difficulty;
  bool option;  // twoLocksOnOff = 1
  bool codePadlock, batteryLock, leverLock;
  std::vector<std::string> required;
};
// Test output names the row, not its bytes.
void PrintTo(const LockRow& row, std::ostream* os) { *os << row.name; }

// With the option on, the difficulty no longer matters: all five option rows expect the same three
// locks and the full flag list as plain Extreme. Plain Practice matches plain Normal.
std::vector<LockRow> lockRows() {
  return {
      {"Easy", game::kEasy, false, false, false, false, kBase},
      {"EasyWithOption", game::kEasy, true, true, true, true, kEveryLock},
      {"Normal", game::kNormal, false, true, false, false, basePlus({"DpadlockBort"})},
      {"NormalWithOption", game::kNormal, true, true, true, true, kEveryLock},
      {"Hard", game::kHard, false, true, true, false, basePlus({"extraLockPlaced", "DpadlockBort", "batteryLockOk"})},
      {"HardWithOption", game::kHard, true, true, true, true, kEveryLock},
      {"Extreme", game::kExtreme, false, true, true, true, kEveryLock},
      {"ExtremeWithOption", game::kExtreme, true, true, true, true, kEveryLock},
      {"Practice", game::kPractice, false, true, false, false, basePlus({"DpadlockBort"})},
      {"PracticeWithOption", game::kPractice, true, true, true, true, kEveryLock},
  };
}

class ExitDoorLocks : public ::testing::TestWithParam<LockRow> {
 protected:
  void SetUp() override {
    const LockRow& row = GetParam();
    house = std::make_unique<House>([&](game::GameSettings& s) {
      s.chooseDifficulty(row.difficulty);
      s.setTwoLocksOnOff(row.option ? 1 : 0);
    });
  }
  engine::Object& lock(const char* name) { return house->at(std::string("ExitDoorArea/") + name); }
  game::CheckExitDoor& door() { return house->component<game::CheckExitDoor>("GameController"); }
  // Writing by name lets the tests loop over strings. The flags are plain bools, so there are no
  // object references to resolve.
  void set(const std::string& flag, bool on) {
    engine::NoReferences none;
    engine::setField(door(), flag, on, none);
  }
  bool hintShown() { return house->at("Canvas/HintTexts/CantopenDoorYetText").activeSelf(); }
  // playerTaken on the hand's PickUp serves as the sign that the escape has begun.
  bool escaping() { return house->component<game::PickUp>("HandHolder").playerTaken; }

  std::unique_ptr<House> house;
};

TEST_P(ExitDoorLocks, TheFirstFramePutsTheLevelsLocksOnTheDoor) {
  const LockRow& row = GetParam();
  house->tw().frames(1);
  EXPECT_EQ(lock("CodeLock").activeSelf(), row.codePadlock);
  EXPECT_EQ(door().extraLockPlaced, row.codePadlock);
  EXPECT_EQ(lock("BatteryLock").activeSelf(), row.batteryLock);
  EXPECT_EQ(lock("ExtremeLock").activeSelf(), row.leverLock);
  // Exactly one code and one battery turn up where a lock needs them, none otherwise.
  auto shownIn = [&](const char* group) {
    int n = 0;
    // Adds each child's own switch as 0 or 1, so two places on at once would give 2 and fail the
    // check.
    for (engine::Object* place : lock(group).children()) n += place->activeSelf();
    return n;
  };
  EXPECT_EQ(shownIn("PadlockCodePlaces"), row.codePadlock ? 1 : 0);
  EXPECT_EQ(shownIn("BatteryPlaces"), row.batteryLock ? 1 : 0);
}

TEST_P(ExitDoorLocks, TheDoorOpensOnlyWithEveryRequiredLockCleared) {
  const LockRow& row = GetParam();
  // The flags are written only after the set-up has run, so extraLockPlaced still holds the
  // set-up's value on rows that do not require it.
  house->runUntil(kHandOver + 1);
  // Locks the level does not ask for stay on throughout; whether the code padlock was put on is
  // the set-up's to say, not a lock to clear.
  for (const std::string& flag : kAllFlags) {
    // On Normal, for example, batteryLockOk and extremeLockOk go off while extraLockPlaced is left
    // alone.
    const bool asked = std::find(row.required.begin(), row.required.end(), flag) != row.required.end();
    if (!asked && flag != "extraLockPlaced") set(flag, false);
  }
  for (const std::string& missing : row.required) {
    // Rewrites the whole required list each round, which also restores the flag the previous round
    // left out. Exactly one is off per try, so each is shown to block the door by itself: five
    // tries on Easy, nine for kEveryLock.
    for (const std::string& flag : row.required) set(flag, flag != missing);
    // The hint may still be up from the round before, and the check below would then pass on a
    // stale one.
    house->at("Canvas/HintTexts/CantopenDoorYetText").setActive(false);
    ASSERT_TRUE(door().callMethod("openExitdoor"));
    EXPECT_TRUE(hintShown()) << "without " << missing;
    EXPECT_FALSE(escaping()) << "without " << missing;
  }
  // The last round left its own flag off, hangLockBort on Easy, so all are set once more before
  // the try that must succeed.
  for (const std::string& flag : row.required) set(flag, true);
  house->at("Canvas/HintTexts/CantopenDoorYetText").setActive(false);
  ASSERT_TRUE(door().callMethod("openExitdoor"));
  EXPECT_FALSE(hintShown());
  EXPECT_TRUE(escaping());
  // The hint and playerTaken are read before this, while the house is still the current scene; the
  // end scene has to be loaded within these 5.1 seconds.
  house->tw().run(5.1);
  EXPECT_EQ(house->tw().scene().name(), "EndScene");
  EXPECT_EQ(house->tw().world().errorCount(), 0u);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Levels, ExitDoorLocks, ::testing::ValuesIn(lockRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The code and the battery follow the layout variant the run stored for the next run.
struct PlaceRow {
  // The places follow `advanced`, not this value: 5 wraps to 1, which gives place 2, and 4 becomes
  // 5, which wraps to place 1.
  int storedBefore;  // randomNR when the run starts; the morning advances it
  int advanced;
  const char* codePlace;
  const char* batteryPlace;
};

class ExitDoorPlaces : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(ExitDoorPlaces, TheCodeAndTheBatteryAreWhereTheStoredLayoutPutsThem) {
  const PlaceRow row = GetParam();
  House house([&](game::GameSettings& s) {
    s.chooseDifficulty(game::kExtreme);  // both locks, so both are placed
    s.setRandomNR(row.storedBefore);
  });
  house.tw().frames(1);
  // Stops here if the morning advanced the number differently, since the expected places are
  // worked out from the advanced value.
  ASSERT_EQ(house.settings().randomNR(), row.advanced);
  // Checks all five places, not just the expected one, so a second code or battery showing
  // elsewhere fails too.
  for (int i = 1; i <= 5; ++i) {
    const std::string code = "padlockCodePL" + std::to_string(i), battery = "battery" + std::to_string(i);
    EXPECT_EQ(house.at("ExitDoorArea/PadlockCodePlaces/" + code).activeSelf(), code == row.codePlace) << code;
    EXPECT_EQ(house.at("ExitDoorArea/BatteryPlaces/" + battery).activeSelf(), battery == row.batteryPlace) << battery;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExitDoorPlaces,
                         ::testing::Values(PlaceRow{5, 1, "padlockCodePL2", "battery2"},
                                           PlaceRow{1, 2, "padlockCodePL3", "battery3"},
                                           PlaceRow{2, 3, "padlockCodePL4", "battery4"},
                                           PlaceRow{3, 4, "padlockCodePL5", "battery5"},
                                           PlaceRow{4, 5, "padlockCodePL1", "battery1"},
                                           // No layout: nothing stored, nothing placed, the locks still on.
                                           PlaceRow{9, 9, "", ""}),
                         [](const auto& info) { return "Stored" + std::to_string(info.param.storedBefore); });

TEST(ExitDoorLocksEasy, SwitchingTheOptionOnDuringAnEasyRunStillPutsTheLocksOn) {
  House house([](game::GameSettings& s) { s.chooseDifficulty(game::kEasy); });
  // Thirty frames rather than one show that the set-up is still waiting well after the first
  // frame.
  house.tw().frames(30);
  auto& door = house.component<game::CheckExitDoor>("GameController");
  EXPECT_FALSE(door.easyDiff) << "without the option Easy keeps looking";
  // Changes the setting while the house runs; a single frame is then enough for easyDiff to turn
  // true and all three locks to appear.
  house.settings().setTwoLocksOnOff(1);
  house.tw().frames(1);
  EXPECT_TRUE(door.easyDiff);
  EXPECT_TRUE(house.at("ExitDoorArea/CodeLock").activeSelf());
  EXPECT_TRUE(house.at("ExitDoorArea/BatteryLock").activeSelf());
  EXPECT_TRUE(house.at("ExitDoorArea/ExtremeLock").activeSelf());
  // Taking the option back does not undo the set-up: the code padlock is still on a frame later.
  house.settings().setTwoLocksOnOff(0);
  house.tw().frames(1);
  EXPECT_TRUE(house.at("ExitDoorArea/CodeLock").activeSelf()) << "the set-up runs once and stays";
}

}  // namespace
