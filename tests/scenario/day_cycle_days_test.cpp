// Days in the real house: a day end and the next morning, the last day on the hard levels, the
// game-over cutscenes taking turns, and a second day end while one runs.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/scenario/day_cycle_house.h"

namespace {

using day_cycle_scenario::House;
using day_cycle_scenario::kHandOver;

// Both relock checks read this door's tag: the default run's day end must turn it to
// "innerdoorLocked", Practice's must leave it as it was.
constexpr const char* kDoorRoom1 = "Doors/DoorBedroom2/Door";

TEST(Days, ADayEndPutsThingsBackAndDayTwoBegins) {
  House house;
  house.runUntil(kHandOver + 1);
  ASSERT_TRUE(house.morga->enabled());
  house.at("Player").transform().setPosition({20, 0.1f, 5});
  // Both flags are raised by hand, so finding them down after the day end proves a reset and not
  // just their starting state.
  house.morga->huntPlayer = house.morga->playerInHole = true;
  const std::string doorTag = house.at(kDoorRoom1).tag();
  EXPECT_NE(doorTag, "innerdoorLocked");

  // Started directly because endTheDay() runs the whole 7 s at once and would pass the black
  // screen checked at 3 s.
  house.end->startSequence(house.end->EndDay());
  house.tw().run(3.0);
  EXPECT_FLOAT_EQ(house.component<engine::Image>("Canvas/Overlays/BlackScreen").alpha(), 1) << "faded to black";
  house.tw().run(4.0);  // 7 s: put back, and day 2 begins
  EXPECT_FALSE(house.end->enDayStart);
  EXPECT_FALSE(house.at("Player").activeSelf());
  EXPECT_TRUE(house.at("PlayerInBed").activeSelf());
  EXPECT_LT(
      glm::distance(house.at("Player").transform().position(), house.at("Poses/PlayerStartPos").transform().position()),
      1e-3f);
  EXPECT_LT(glm::distance(house.at("MorgaParent").transform().position(),
                          house.at("Poses/MorgaStartPos").transform().position()),
            0.5f);
  EXPECT_FALSE(house.morga->enabled());
  EXPECT_FALSE(house.morga->huntPlayer || house.morga->playerInHole);
  EXPECT_FALSE(house.at("Canvas/Controls/JoystickParent").activeSelf());
  EXPECT_EQ(house.days->daysCounter, 2);

  auto& title = house.component<engine::Image>("Canvas/Titles/Day2Text/Day2");
  house.tw().run(0.34);
  EXPECT_GT(title.alpha(), 0.9f) << "day 2's title is in within about 0.33 s";
  house.tw().run(2.0);
  EXPECT_TRUE(house.at("Canvas/Titles/Day2Text").activeSelf());
  house.tw().run(1.05);
  EXPECT_FALSE(house.at("Canvas/Titles/Day2Text").activeSelf()) << "and out within 1 s";
  EXPECT_EQ(house.at(kDoorRoom1).tag(), "innerdoorLocked");

  // Since the day end this makes 0.34 + 2.0 + 1.05 + 12.5 = 15.89 s, by when he must be up and the
  // pursuer on again.
  house.tw().run(12.5);
  EXPECT_TRUE(house.at("Player").activeSelf());
  EXPECT_TRUE(house.morga->enabled());
  // `up` is where he stands once out of bed, not a direction; x and z alone are compared, so his
  // standing height does not matter.
  const engine::vec3 up = house.at("Player").transform().position();
  const engine::vec3 start = house.at("Poses/PlayerStartPos").transform().position();
  EXPECT_LT(glm::distance(engine::vec2(up.x, up.z), engine::vec2(start.x, start.z)), 0.2f) << "he gets up by the bed";
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

TEST(Days, PracticeDoesNotRelockTheRoom) {
  House house([](game::GameSettings& s) { s.chooseDifficulty(game::kPractice); });
  house.runUntil(kHandOver + 1);
  const std::string before = house.at(kDoorRoom1).tag();
  house.endTheDay();
  // 4 s is past the 3.39 s at which the default run finds the door locked, so an unchanged tag
  // means no relock, not one still to come.
  house.tw().run(4.0);
  EXPECT_EQ(house.days->daysCounter, 2);
  EXPECT_EQ(house.at(kDoorRoom1).tag(), before);
}

TEST(Days, HardAndExtremeShowTheLastDayOnDayFive) {
  for (int diff : {game::kHard, game::kExtreme}) {
    House house([&](game::GameSettings& s) { s.chooseDifficulty(diff); });
    house.runUntil(kHandOver + 1);
    house.days->tavelbit1 = house.days->tavelbit2 = house.days->tavelbit3 = house.days->tavelbit4 = true;
    house.days->daysCounter = 4;
    house.endTheDay();
    // Day 2's title was in at 0.34 s and its parent still on at 2.34 s; 1.5 s looks between the
    // two.
    house.tw().run(1.5);
    EXPECT_GT(house.component<engine::Image>("Canvas/Titles/Day5LastDayText/Day5LastDay").alpha(), 0.5f) << diff;
    EXPECT_EQ(house.component<engine::Image>("Canvas/Titles/Day5Text/Day5").alpha(), 0.0f) << diff;
  }
}

TEST(Days, GameOverCutscenesTakeTurnsByTheStoredValue) {
  struct Case {
    int stored;
    const char* cutscene;
    int storedAfter;
    double toMenu;  // seconds the cutscene and its tail take
  };
  for (Case c :
       {Case{0, "startEndScene3", 1, 30.5}, Case{1, "startEndScene2", 2, 22.5}, Case{2, "startEndScene", 0, 25.9}}) {
    House house([&](game::GameSettings& s) { s.setDiffGOsceneData(c.stored); });
    house.runUntil(kHandOver + 1);
    house.days->daysCounter = 6;  // a capture on the last day
    house.endTheDay();
    EXPECT_EQ(house.dead->lastCutscene, c.cutscene);
    // The stored turn goes round 0, 1, 2 and back to 0, and has already moved on while the
    // cutscene plays, before the menu loads.
    EXPECT_EQ(house.settings().diffGOsceneData(), c.storedAfter);
    house.tw().run(c.toMenu + 0.5);
    EXPECT_EQ(house.tw().scene().name(), "Menu") << "the run ends in the menu";
  }
}

TEST(Days, ASecondDayEndWhileOneRunsIsIgnored) {
  House house;
  house.runUntil(kHandOver + 1);
  house.end->startSequence(house.end->EndDay());
  house.tw().run(1.0);
  EXPECT_FALSE(house.end->startSequence(house.end->EndDay()).running());
  // 1.0 + 6.5 = 7.5 s is past the first day end's 7 s, but a second begun at 1 s would finish at 8
  // s; the further 10 s would catch its late count to 3.
  house.tw().run(6.5);
  EXPECT_EQ(house.days->daysCounter, 2);
  house.tw().run(10.0);
  EXPECT_EQ(house.days->daysCounter, 2);
}

}  // namespace
