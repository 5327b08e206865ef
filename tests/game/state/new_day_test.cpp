// New mornings after a day end: titles, relocked doors, wake-up clips, the hand-over, the extra
// day, the teddy and the game over.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"
#include "game/state/end_day.h"
#include "game/state/morga_gone_text.h"
#include "game/state/player_dead.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"

namespace {

using testing_support::TestWorld;

using day_test::settings;

// Plays the mornings after the first on a DayRig and checks what they leave in the scene, the
// pursuer and the stored settings. Most tests enter through endDayInto, which plays the opening,
// sets the counter and runs a day end, so newDay has just begun when the checks start. From there
// the run calls add up, so changing one shifts the moment of the checks after it. Other tests
// start newDay or teddyReset directly. The four flags set here stand for the finished picture,
// which decides the day 5 title and whether day 6 comes.
void placeAllPieces(game::startNewDay& days) {
  days.tavelbit1 = days.tavelbit2 = days.tavelbit3 = days.tavelbit4 = true;
}

// The first morning played out, then a day end that leads into day `day`.
void endDayInto(day_test::DayRig& rig, int day) {
  rig.tw.run(day_test::kOpeningSeconds + 0.5);
  // newDay adds one to the counter, so day 3 is entered with 2.
  rig.days->daysCounter = static_cast<float>(day - 1);
  rig.end->startSequence(rig.end->EndDay());
  rig.tw.run(7.0);  // the day end's own 2 + 2 + 3 s; newDay has just begun
}

// One row for a morning. The title names the image, and the same name with "Text" added is the
// object that goes off after the fade.
struct DayCase {
  int day;
  const char* title;
  const char* relocked;  // "" when no door is locked again
  const char* wakeClip;
  bool blood;
};

class NewDay : public ::testing::TestWithParam<DayCase> {};

// The schedule from the start of newDay is: title in by 0.33 s, shown until 2.33 s, out by 3.33 s,
// in bed until 14.33 s, joystick in by 15.33 s. The checks fall just after these marks, at 0.4,
// 2.4, 3.4, 14.5 and 15.5 s.
TEST_P(NewDay, TitleDoorsWakeUpAndHandOver) {
  const DayCase c = GetParam();
  TestWorld tw;
  day_test::DayRig rig(tw);
  endDayInto(rig, c.day);
  const std::string title = c.title;
  EXPECT_EQ(day_test::timesStarted(tw, "title_sting"), 2)
      << "the first morning's and this one's, started with the day end's resets";

  // Days 2, 3, 4 and 6 fade in at speed 3: about 0.33 s.
  EXPECT_EQ(rig.days->daysCounter, c.day);
  EXPECT_EQ(rig.days->fadeTextSpeed, 3);
  tw.run(0.2);
  // At speed 3 the alpha is about 0.6 after 0.2 s; speed 1 would give 0.2 and miss the window.
  EXPECT_GT(rig.image(title)->alpha(), 0.4f);
  EXPECT_LT(rig.image(title)->alpha(), 0.8f);
  tw.run(0.2);
  EXPECT_GT(rig.image(title)->alpha(), 0.9f) << "in within about 0.33 s";

  // Shown for 2 s, then out at speed 1 within 1 s, and its object goes off.
  tw.run(2.0);
  EXPECT_EQ(rig.days->fadeTextSpeed, 1);
  EXPECT_TRUE(rig[title + "Text"]->activeSelf());
  tw.run(1.0);
  EXPECT_FALSE(rig[title + "Text"]->activeSelf()) << "out within 1 s";

  // An empty name skips this check and matches neither door in the loop below, so on day 4 both
  // doors must be open.
  if (*c.relocked) {
    EXPECT_EQ((*rig[c.relocked]).tag(), "innerdoorLocked");
  }
  for (const char* door : {"doorRoom1", "doorRoom2"})
    if (std::string(door) != c.relocked) {
      EXPECT_EQ(rig[door]->tag(), "innerdoorOpen") << door;
    }
  EXPECT_EQ(rig.clips("PlayerInBed")->lastPlayed(), c.wakeClip);
  EXPECT_EQ(rig.clips("PlayerInBed")->speed("PlayerInBed"), 1) << "the day end's -50 is undone";
  EXPECT_EQ(rig["BloodScreen"]->activeSelf(), c.blood);
  EXPECT_EQ(rig["BloodOnBed"]->activeSelf(), c.blood);
  EXPECT_TRUE(rig["KliverUrBedLjud"]->activeSelf());
  EXPECT_FALSE(rig["Player"]->activeSelf());

  // 11 s in bed, then 1 s of joystick fade, then the controls.
  tw.run(11.1);
  EXPECT_TRUE(rig["Player"]->activeSelf());
  EXPECT_FALSE(rig["PlayerInBed"]->activeSelf());
  EXPECT_EQ(rig["HaveToLeaveText"]->activeSelf(), c.day == 2);
  // Day 2 and day 3 each change how he walks; day 4 leaves it as it was.
  EXPECT_EQ(rig.movement->day2, c.day == 2);
  EXPECT_EQ(rig.footsteps->day2, c.day == 2);
  EXPECT_EQ(rig.movement->day3, c.day == 3);
  EXPECT_EQ(rig.footsteps->day3, c.day == 3);
  // The player is already up here, but the pursuer stays off until the joystick has faded in.
  EXPECT_FALSE(rig.morga->enabled());
  tw.run(1.0);
  EXPECT_TRUE(rig.morga->enabled());
  // The fade routine stops without writing its end level, so an exact 0.5 needs a write after the
  // fade.
  EXPECT_FLOAT_EQ(rig.image("Joystick")->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(rig.image("JoystickRing")->alpha(), 0.5f);
  EXPECT_TRUE(rig["AllBedButtons"]->activeSelf());
  EXPECT_TRUE(rig["CrouchButtonParent"]->activeSelf());
  EXPECT_EQ(rig.eye->seeRange, 200);
  const engine::Color eyeColour = rig.eyeColor->material().color;
  EXPECT_FLOAT_EQ(eyeColour.r, 0.588f);
  EXPECT_FLOAT_EQ(eyeColour.a, 1);
  EXPECT_EQ(rig.morga->bastuTimer, 15);
  EXPECT_EQ(rig.morga->bastuDoorTimer, 20);
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

// The run names come from the day number, and GoogleTest needs them unique, so a second row for
// the same day needs another naming scheme.
INSTANTIATE_TEST_SUITE_P(Days, NewDay,
                         ::testing::Values(DayCase{2, "Day2", "doorRoom1", "PlayerInBed2", false},
                                           DayCase{3, "Day3", "doorRoom2", "PlayerInBed3", false},
                                           DayCase{4, "Day4", "", "PlayerInBed2", true}),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

// The day 2 flags are set by hand because endDayInto goes straight to day 3 without playing day 2.
// The 15 s reach past the moment he gets up, at about 14.33 s.
TEST(NewDay, TheThirdDayClearsTheSecondDaysWalk) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  rig.movement->day2 = rig.footsteps->day2 = true;
  endDayInto(rig, 3);
  tw.run(15.0);
  EXPECT_FALSE(rig.movement->day2 || rig.footsteps->day2);
  EXPECT_TRUE(rig.movement->day3 && rig.footsteps->day3);
}

// Days 2 and 3 are the ones that relock a room in the rows above. After 4 s the title is gone, and
// by then those rows already find the door locked.
TEST(NewDay, PracticeKeepsTheRoomsOpen) {
  for (int day : {2, 3}) {
    TestWorld tw;
    settings(tw).chooseDifficulty(game::kPractice);
    day_test::DayRig rig(tw);
    endDayInto(rig, day);
    tw.run(4.0);
    EXPECT_EQ(rig["doorRoom1"]->tag(), "innerdoorOpen") << day;
    EXPECT_EQ(rig["doorRoom2"]->tag(), "innerdoorOpen") << day;
  }
}

TEST(NewDay, TheHandOverClearsThePursuersDayFlags) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  endDayInto(rig, 2);
  auto& m = *rig.morga;
  // The flags are set after the day end has run, so its resets cannot be what clears them. The
  // timers get 3 and 4 so that a return to 15 and 20 shows, and 16 s reach past the hand-over.
  m.timerBed = 7;
  m.playerNearMorga = m.playerHaveTeddy = m.playerHiding = m.morgaInBastu = m.bastuTimeOff = true;
  m.bastuTimer = 3;
  m.bastuDoorTimer = 4;
  tw.run(16.0);
  EXPECT_EQ(m.timerBed, 0);
  EXPECT_FALSE(m.playerNearMorga || m.playerHaveTeddy || m.playerHiding || m.morgaInBastu || m.bastuTimeOff);
  EXPECT_EQ(m.bastuTimer, 15);
  EXPECT_EQ(m.bastuDoorTimer, 20);
}

// Difficulty and picture go in, and the title expected on day 5 comes out.
struct LastDayCase {
  int diff;
  bool pieces;
  const char* title;
};

class DayFive : public ::testing::TestWithParam<LastDayCase> {};

// On Normal the four pieces change the title from Day5LastDay to Day5. On Hard and Extreme it is
// Day5LastDay even with the pieces placed.
TEST_P(DayFive, LastDayTitleUnlessThePictureCanEarnAnother) {
  const LastDayCase c = GetParam();
  TestWorld tw;
  settings(tw).chooseDifficulty(c.diff);
  day_test::DayRig rig(tw);
  if (c.pieces) placeAllPieces(*rig.days);
  endDayInto(rig, 5);
  const std::string shown = c.title;
  const std::string other = shown == "Day5" ? "Day5LastDay" : "Day5";
  EXPECT_EQ(rig.days->fadeTextSpeed, 1) << "day 5 keeps the speed it had";
  tw.run(0.5);
  // At speed 1 half a second gives about 0.5. The whole title takes 1 + 2 + 1 = 4 s, so it is gone
  // at the next check, 4.5 s in.
  EXPECT_GT(rig.image(shown)->alpha(), 0.4f);
  EXPECT_EQ(rig.image(other)->alpha(), 0.0f);
  tw.run(4.0);
  EXPECT_FALSE(rig[shown + "Text"]->activeSelf());
  // A title that is not played keeps its object on and its alpha at 0, so an active object alone
  // does not mean that a title was shown.
  EXPECT_TRUE(rig[other + "Text"]->activeSelf());
  EXPECT_EQ(rig.clips("PlayerInBed")->lastPlayed(), "PlayerInBed");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DayFive,
    ::testing::Values(LastDayCase{game::kNormal, true, "Day5"}, LastDayCase{game::kNormal, false, "Day5LastDay"},
                      LastDayCase{game::kEasy, true, "Day5"}, LastDayCase{game::kPractice, true, "Day5"},
                      LastDayCase{game::kHard, true, "Day5LastDay"}, LastDayCase{game::kExtreme, true, "Day5LastDay"}));

// The two blocks differ in the pieces alone. With them day 6 plays like a normal morning; without
// them a cutscene has already been chosen when endDayInto returns, and the title object is never
// switched off.
TEST(NewDay, SixthDayOnlyWithThePicture) {
  {
    TestWorld tw;
    day_test::DayRig rig(tw);
    placeAllPieces(*rig.days);
    endDayInto(rig, 6);
    EXPECT_EQ(rig.dead->lastCutscene, "");
    EXPECT_EQ(rig.days->fadeTextSpeed, 3);
    tw.run(4.0);
    EXPECT_FALSE(rig["Day6Text"]->activeSelf());
    EXPECT_TRUE(rig["BloodScreen"]->activeSelf());
    EXPECT_EQ(rig.clips("PlayerInBed")->lastPlayed(), "PlayerInBed2");
  }
  {
    TestWorld tw;
    day_test::DayRig rig(tw);
    endDayInto(rig, 6);
    EXPECT_NE(rig.dead->lastCutscene, "") << "no sixth day without the four pieces";
    EXPECT_TRUE(rig["Day6Text"]->activeSelf());
  }
}

// The picture completed during day 5, after its title, still earns day 6: the test is made
// when day 6 begins.
TEST(NewDay, PicturePlacedDuringDayFiveStillEarnsDaySix) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  endDayInto(rig, 5);
  // Day 5 takes 4 s of title, 11 s in bed and 1 s of joystick, so after 20 s the player has
  // control.
  tw.run(20.0);
  EXPECT_FALSE(rig["Day5LastDayText"]->activeSelf());
  placeAllPieces(*rig.days);
  // The summary flag is not set by the four pieces themselves; it takes a frame for it to follow
  // them.
  tw.frames(1);
  EXPECT_TRUE(rig.days->allaTavelbitarOnPlace);
  rig.end->startSequence(rig.end->EndDay());
  tw.run(7.1);
  EXPECT_EQ(rig.days->daysCounter, 6);
  EXPECT_EQ(rig.dead->lastCutscene, "");
}

// The stored value before the game over, the cutscene it must pick, and the value left for the
// next one.
struct RotationCase {
  int diff;
  int stored;
  const char* cutscene;  // "" for none
  int storedAfter;
};

class GameOver : public ::testing::TestWithParam<RotationCase> {};

// The values 0, 1 and 2 pick startEndScene3, startEndScene2 and startEndScene, and move on to 1, 2
// and back to 0. A value of 3 picks none and stays. Practice plays gameOverNoMorga whatever is
// stored and does not advance the value.
TEST_P(GameOver, CutscenesTakeTurnsByTheStoredValue) {
  const RotationCase c = GetParam();
  TestWorld tw;
  settings(tw).chooseDifficulty(c.diff);
  settings(tw).setDiffGOsceneData(c.stored);
  day_test::DayRig rig(tw);
  endDayInto(rig, 7);
  EXPECT_EQ(rig.dead->lastCutscene, c.cutscene);
  EXPECT_EQ(settings(tw).diffGOsceneData(), c.storedAfter);
  // Each flag belongs to one cutscene, so for gameOverNoMorga and for no cutscene the three must
  // be false.
  EXPECT_EQ(rig.dead->endSceneRunning, std::string(c.cutscene) == "startEndScene");
  EXPECT_EQ(rig.dead->endSceneRunning2, std::string(c.cutscene) == "startEndScene2");
  EXPECT_EQ(rig.dead->endSceneRunning3, std::string(c.cutscene) == "startEndScene3");
  EXPECT_TRUE(rig["Day6Text"]->activeSelf() && rig.image("Day6")->alpha() == 0) << "no title on a game over";
}

INSTANTIATE_TEST_SUITE_P(Rotation, GameOver,
                         ::testing::Values(RotationCase{game::kNormal, 0, "startEndScene3", 1},
                                           RotationCase{game::kNormal, 1, "startEndScene2", 2},
                                           RotationCase{game::kNormal, 2, "startEndScene", 0},
                                           RotationCase{game::kHard, 0, "startEndScene3", 1},
                                           RotationCase{game::kNormal, 3, "", 3},
                                           RotationCase{game::kPractice, 0, "gameOverNoMorga", 0},
                                           RotationCase{game::kPractice, 2, "gameOverNoMorga", 2}));

// One TestWorld serves the three runs, so the value stored by one run picks the cutscene of the
// next: 0, then 1, then 2.
TEST(GameOver, ThreeRunsInARowShowCarGuillotineAndStandard) {
  TestWorld tw;
  std::vector<std::string> shown;
  for (int run = 0; run < 3; ++run) {
    day_test::DayRig rig(tw);
    rig.days->daysCounter = 6;
    rig.days->startSequence(rig.days->newDay());
    // The cutscene is chosen before newDay first waits, so it can be read without stepping a
    // frame.
    shown.push_back(rig.dead->lastCutscene);
    // The old objects must be gone before the next rig creates its own under the same names, while
    // the settings live on in the world.
    for (engine::Object* o : tw.scene().roots()) tw.scene().destroy(o);
    tw.frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"startEndScene3", "startEndScene2", "startEndScene"}));
}

TEST(GameOver, EndsOnTheMenu) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  tw.frames(1);
  rig.days->daysCounter = 6;
  rig.days->startSequence(rig.days->newDay());
  ASSERT_EQ(rig.dead->lastCutscene, "startEndScene3");
  tw.run(24.0);  // the car's cutscene runs 23.5 s before its game-over words
  EXPECT_TRUE(rig["GameOverText"]->activeSelf());
  // At 24 s the words have been up for about half a second and the menu is not loaded yet; it must
  // be there by 31 s.
  EXPECT_EQ(tw.scene().name(), "");
  tw.run(7.0);
  EXPECT_EQ(tw.scene().name(), "Menu");
}

// The counter still goes up, from 0 to 1, 7 to 8 and 12 to 13, but none of these results has a
// morning or a game over.
TEST(NewDay, OutsideTwoToSevenDoesNothing) {
  for (float before : {0.0f, 7.0f, 12.0f}) {
    TestWorld tw;
    day_test::DayRig rig(tw);
    tw.frames(1);
    rig.days->daysCounter = before;
    rig.days->startSequence(rig.days->newDay());
    tw.run(1.0);
    EXPECT_EQ(rig.days->daysCounter, before + 1);
    EXPECT_EQ(rig.dead->lastCutscene, "");
    for (const char* t : {"Day2", "Day3", "Day4", "Day5", "Day6", "Day5LastDay"}) EXPECT_EQ(rig.image(t)->alpha(), 0);
  }
}

TEST(ExtraDay, AllFourPiecesRaiseTheMessageOnce) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  tw.frames(1);
  auto* text = rig["PlayerGetExtraDay"]->getComponent<game::MorgaGoneText>();
  rig.days->tavelbit1 = rig.days->tavelbit2 = rig.days->tavelbit3 = true;
  tw.frames(2);
  EXPECT_FALSE(text->textOnOff);
  rig.days->tavelbit4 = true;
  tw.frames(2);
  EXPECT_TRUE(rig.days->allaTavelbitarOnPlace);
  EXPECT_TRUE(text->textOnOff);
  EXPECT_TRUE(text->text->enabled());
  tw.run(5.2);
  EXPECT_FALSE(text->textOnOff) << "shown for 5 s";
  EXPECT_FALSE(text->text->enabled());
  // The four pieces are still in place during these frames, so a message tied to the flags alone
  // would come up again.
  tw.frames(5);
  EXPECT_FALSE(text->textOnOff) << "raised once per run";
}

// Only the first case replaces the teddy: it is loose and vesslinAppeard is false. With that flag
// set the dropped teddy stays, and with no loose teddy there is nothing to replace.
TEST(TeddyReset, ALooseTeddyGoesBackToItsPlace) {
  struct Case {
    bool loose;
    bool inCradle;
    bool replaced;
  };
  for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    TestWorld tw;
    day_test::DayRig rig(tw);
    tw.frames(1);
    engine::Object* dropped = nullptr;
    if (c.loose) {
      dropped = tw.scene().instantiate(rig.days->Teddy, {1, 2, 3}, engine::quat(1, 0, 0, 0));
      ASSERT_EQ(dropped->name(), "Teddy(Clone)");
    }
    rig.days->vesslinAppeard = c.inCradle;
    auto handle = rig.days->startSequence(rig.days->teddyReset());
    if (!c.replaced) {
      // Without a replacement the sequence has already ended when startSequence returns.
      EXPECT_FALSE(handle.running()) << "nothing to wait for";
      tw.frames(1);
      if (dropped) {
        EXPECT_EQ(tw.scene().find("Teddy(Clone)"), dropped);
      }
      continue;
    }
    tw.frames(1);
    engine::Object* fresh = tw.scene().find("Teddy(Clone)");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, dropped);
    const engine::vec3 at = fresh->transform().position(), pos = rig["TeddyPos"]->transform().position();
    EXPECT_NEAR(glm::distance(engine::vec2(at.x, at.z), engine::vec2(pos.x, pos.z)), 0, 1e-3f)
        << "it may start to fall";
    tw.run(0.5);
    // The new teddy first carries the clone name and is later renamed to plain "Teddy"; comparing
    // pointers shows that it is still the same object.
    EXPECT_EQ(tw.scene().find("Teddy(Clone)"), nullptr);
    EXPECT_EQ(tw.scene().find("Teddy"), fresh);
  }
}

}  // namespace
