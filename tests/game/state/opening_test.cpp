// The first morning: the run's layout, difficulty set-up and fog, then the wake-up and the
// hand-over about 22 s after the scene started.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/background_sound.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"

namespace {

using testing_support::TestWorld;

using day_test::settings;

// Starts the scene under different stored settings and checks the first morning. The set-up tests
// write the settings, build the rig and step one frame, after which layout, floors, picture places
// and fog must be decided. The later tests run on through the title, the waking and the hand-over.
// The settings have to be written before the rig's first frame, since the set-up reads them there.
// This helper turns the active items into a list of layout numbers, counted from 1 like the stored
// value.
std::vector<int> layoutsOn(const day_test::DayRig& rig) {
  std::vector<int> on;
  for (std::size_t layout = 0; layout < 5; ++layout) {
    int active = 0;
    for (int item = 0; item < game::startNewDay::kLayoutSizes[layout]; ++item)
      active += rig.days->layouts[layout][static_cast<std::size_t>(item)]->activeSelf();
    // A layout counts as on when its whole set of items is active; any other count must be 0, so a
    // partly active layout fails the test.
    if (active == game::startNewDay::kLayoutSizes[layout])
      on.push_back(int(layout) + 1);
    else
      EXPECT_EQ(active, 0) << "layout " << layout + 1 << " half switched on";
  }
  return on;
}

// The stored number before the start, the layout it must switch on, and the number left for the
// next run.
struct LayoutCase {
  int stored;
  int expectOn;  // 0: none
  int expectStored;
};

class ItemLayout : public ::testing::TestWithParam<LayoutCase> {};

// Numbers 1 to 5 switch on the layout of that number and store the next one, with 5 going back to
// 1. Numbers outside the range, such as 6 and -1, switch on nothing and stay as they are.
TEST_P(ItemLayout, StoredValueSelectsAndAdvances) {
  const LayoutCase c = GetParam();
  TestWorld tw;
  settings(tw).setRandomNR(c.stored);
  day_test::DayRig rig(tw);
  tw.frames(1);
  const std::vector<int> on = layoutsOn(rig);
  // The size is asserted first because on[0] would be invalid on an empty list.
  ASSERT_EQ(on.size(), c.expectOn ? 1u : 0u);
  if (c.expectOn) {
    EXPECT_EQ(on[0], c.expectOn);
  }
  EXPECT_EQ(settings(tw).randomNR(), c.expectStored);
  EXPECT_EQ(rig.days->RandomNR, 0) << "RandomNR is written only when a layout is drawn";
}

INSTANTIATE_TEST_SUITE_P(Cycle, ItemLayout,
                         ::testing::Values(LayoutCase{1, 1, 2}, LayoutCase{2, 2, 3}, LayoutCase{4, 4, 5},
                                           LayoutCase{5, 5, 1}, LayoutCase{6, 0, 6}, LayoutCase{-1, 0, -1}));

TEST(ItemLayout, FreshInstallDrawsOneAndTheNextRunTakesTheNext) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    TestWorld tw(seed);
    day_test::DayRig rig(tw);
    tw.frames(1);
    // A draw stores the drawn number itself, not the one after it. The following run therefore
    // shows the same layout once more and only then moves on: 3 shows 3 again and stores 4.
    const int drawn = settings(tw).randomNR();
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 5);
    EXPECT_EQ(rig.days->RandomNR, drawn);
    EXPECT_EQ(layoutsOn(rig), std::vector<int>{drawn});

    // A different seed shows that the second layout comes from the stored number and not from a
    // repeated draw.
    TestWorld next(seed + 100);
    settings(next).setRandomNR(drawn);
    day_test::DayRig again(next);
    next.frames(1);
    EXPECT_EQ(layoutsOn(again), std::vector<int>{drawn});
    EXPECT_EQ(settings(next).randomNR(), drawn % 5 + 1);
  }
}

struct DifficultyCase {
  int diff;
  bool golv, golvExtreme, tavla, message, placement;
};

class DifficultySetUp : public ::testing::TestWithParam<DifficultyCase> {};

// The floors, the frame and the message follow the difficulty directly. Where there is a
// placement, exactly one of the three places may be on.
TEST_P(DifficultySetUp, FloorsFrameAndPlacement) {
  const DifficultyCase c = GetParam();
  TestWorld tw;
  settings(tw).chooseDifficulty(c.diff);
  day_test::DayRig rig(tw);
  tw.frames(1);
  EXPECT_EQ(rig["KnarrandeGolv"]->activeSelf(), c.golv);
  EXPECT_EQ(rig["KnarrandeGolvExtreme"]->activeSelf(), c.golvExtreme);
  EXPECT_EQ(rig["Tavla"]->activeSelf(), c.tavla);
  EXPECT_EQ(rig["MorgaMessage"]->activeSelf(), c.message);
  int places = 0;
  for (int i = 1; i <= 3; ++i) places += rig["TavelBitPlace" + std::to_string(i)]->activeSelf();
  EXPECT_EQ(places, c.placement ? 1 : 0);
  if (c.placement) {
    // The drawn number is kept in the component, so the test can check that the active place is
    // the one that was drawn.
    const int chosen = static_cast<int>(rig.days->RandomNRTavelbitar);
    ASSERT_GE(chosen, 1);
    ASSERT_LE(chosen, 3);
    EXPECT_TRUE(rig["TavelBitPlace" + std::to_string(chosen)]->activeSelf());
  }
}

// Easy has neither creaking floor, Extreme has its own instead of the usual one, and Practice is
// the one level with the message.
INSTANTIATE_TEST_SUITE_P(Levels, DifficultySetUp,
                         ::testing::Values(DifficultyCase{game::kNormal, true, false, true, false, true},
                                           DifficultyCase{game::kEasy, false, false, true, false, true},
                                           DifficultyCase{game::kHard, true, false, false, false, false},
                                           DifficultyCase{game::kExtreme, false, true, false, false, false},
                                           DifficultyCase{game::kPractice, true, false, true, true, true}));

TEST(Opening, FogFollowsEitherKey) {
  struct Case {
    int extreme, option;
    bool fog;
  };
  for (Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, true}}) {
    TestWorld tw;
    if (c.extreme) settings(tw).chooseDifficulty(game::kExtreme);
    settings(tw).setFogOnOff(c.option);
    // The fog starts in the opposite state, so the expected one can only come from the set-up,
    // also when the fog must be off.
    engine::renderOf(tw.world())->fog.enabled = !c.fog;
    day_test::DayRig rig(tw);
    tw.frames(1);
    EXPECT_EQ(engine::renderOf(tw.world())->fog.enabled, c.fog) << c.extreme << " " << c.option;
  }
}

TEST(Opening, DayCounterStartsAtOne) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  tw.frames(1);
  EXPECT_EQ(rig.days->daysCounter, 1);
}

// The title starts at 5 s, rises at 0.5 per second until 7 s, stays until 9 s and is out at 10 s.
// Then come 11 s in bed until 21 s and 1 s of joystick until 22 s.
TEST(Opening, WakesUpAndHandsOverControlAfterAbout22Seconds) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  auto* ai = rig.morga;

  tw.run(4.9);
  EXPECT_EQ(day_test::timesStarted(tw, "title_sting"), 0);
  EXPECT_EQ(rig.image("Day1")->alpha(), 0.0f);
  tw.run(1.1);  // 6 s
  EXPECT_EQ(day_test::timesStarted(tw, "title_sting"), 1);
  EXPECT_NEAR(rig.image("Day1")->alpha(), 0.5f, 0.02f) << "the first title fades in at the scene's speed";
  tw.run(3.5);  // 9.5 s: shown for 2 s, now fading out at speed 1 with the ambience rising
  EXPECT_EQ(rig.days->fadeTextSpeed, 1);
  EXPECT_NEAR(rig.image("Day1")->alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(rig.ambience->fadeUp);
  // The ambience rises from 0.2 by 0.3 per second, so half a second into the rise it stands at
  // 0.35.
  EXPECT_NEAR(rig.ambience->getComponent<engine::AudioSource>()->volume(), 0.2f + 0.3f * 0.5f, 0.02f);
  tw.run(1.0);  // 10.5 s: waking up
  EXPECT_FALSE(rig["Day1Text"]->activeSelf());
  EXPECT_EQ(rig.clips("PlayerInBed")->lastPlayed(), "PlayerInBed");
  EXPECT_TRUE(rig["KliverUrBedLjud"]->activeSelf());
  EXPECT_TRUE(rig["Music"]->activeSelf());
  EXPECT_FALSE(rig["MusicNightmare"]->activeSelf());
  EXPECT_FALSE(rig["Player"]->activeSelf());
  EXPECT_FALSE(ai->enabled());

  // Running to a fixed time on the clock, instead of for a fixed length, keeps the frame rounding
  // of earlier runs from adding up.
  tw.run(20.9 - tw.time().unscaledTime);
  EXPECT_FALSE(rig["Player"]->activeSelf()) << "still in bed for 11 s after the title";
  EXPECT_LT(rig.image("BlackScreen")->alpha(), 1e-4f) << "the black faded out over 6 s";
  tw.run(21.1 - tw.time().unscaledTime);
  EXPECT_TRUE(rig["Player"]->activeSelf());
  EXPECT_FALSE(rig["PlayerInBed"]->activeSelf());
  EXPECT_TRUE(rig["JoystickParent"]->activeSelf());
  EXPECT_EQ(rig.days->clipPlaneHolder->farClipPlane, 40);
  EXPECT_FALSE(ai->enabled()) << "the joystick fades in for 1 s first";
  tw.run(21.9 - tw.time().unscaledTime);
  EXPECT_FALSE(ai->enabled());

  tw.run(day_test::kOpeningSeconds + 0.1 - tw.time().unscaledTime);
  EXPECT_TRUE(ai->enabled());
  EXPECT_FLOAT_EQ(rig.image("Joystick")->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(rig.image("JoystickRing")->alpha(), 0.5f);
  EXPECT_TRUE(rig["CrouchButtonParent"]->activeSelf());
  EXPECT_TRUE(rig["OptionButton"]->activeSelf());
  EXPECT_TRUE(rig["MittPrick"]->activeSelf());
  EXPECT_FALSE(rig["KliverUrBedLjud"]->activeSelf());
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

// A musicOff of 1 means no music. The blood and the rats follow the nightmare setting alone, so
// they stay when the nightmare runs without music.
TEST(Opening, NightmareAndMusicChooseTheDecorationsAndTheTrack) {
  struct Case {
    int nightmare, musicOff;
    bool blood, music, nightmareMusic;
  };
  for (Case c : {Case{0, 0, false, true, false}, Case{1, 0, true, false, true}, Case{1, 1, true, false, false},
                 Case{0, 1, false, false, false}}) {
    TestWorld tw;
    settings(tw).setNightMareOnOff(c.nightmare);
    settings(tw).setMusikOnOff(c.musicOff);
    day_test::DayRig rig(tw);
    // Starting from the wrong state makes the opening write the right one.
    rig["BloodHanging"]->setActive(!c.blood);
    // The title is over at 10 s and the music comes on with the waking, so 11 s is late enough to
    // see the track.
    tw.run(11.0);
    EXPECT_EQ(rig["BloodHanging"]->activeSelf(), c.blood);
    EXPECT_EQ(rig["Rats"]->activeSelf(), c.blood);
    EXPECT_EQ(rig["Music"]->activeSelf(), c.music);
    EXPECT_EQ(rig["MusicNightmare"]->activeSelf(), c.nightmareMusic);
  }
}

TEST(Opening, JoystickRestsAt250) {
  TestWorld tw;
  day_test::DayRig rig(tw);
  tw.frames(1);
  EXPECT_EQ(rig["Joystick"]->transform().position(), engine::vec3(250, 250, 0));
}

}  // namespace
