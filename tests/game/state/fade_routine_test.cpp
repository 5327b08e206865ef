// The title fades: one routine for every title and the joystick, at fadeTextSpeed per second.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/start_new_day.h"
#include "tests/game/state/day_rig.h"

namespace {

using game::startNewDay;
using testing_support::TestWorld;

// Starts the fade sequences on a DayRig and steps the world frame by frame, reading the image
// alphas between steps. FadeRoutine follows one routine over several speeds and levels and checks
// its length, direction, last value and untouched colour. FadeRoutines calls the routines through
// member pointers and checks that the alpha of no other listed image moves. Both run one frame
// before setting fadeTextSpeed, and set it before the sequence starts.
struct FadeCase {
  float speed;
  float from, to;
};

class FadeRoutine : public ::testing::TestWithParam<FadeCase> {};

// The first morning waits 5 s before its first title, so the routines are free to test here.
TEST_P(FadeRoutine, LastsOneOverSpeedAndNeverWritesTheEndLevel) {
  const FadeCase c = GetParam();
  TestWorld tw;
  day_test::DayRig rig(tw);
  tw.frames(1);
  rig.days->fadeTextSpeed = c.speed;
  engine::Image* image = rig.image("Day3");
  const engine::Color before = image->color();

  // If the 123 counted as seconds, the run would be far longer than the third of a second that
  // speed 3 takes.
  auto handle = rig.days->startSequence(rig.days->FadeText3(c.from, c.to, 123.0f));
  EXPECT_FLOAT_EQ(image->alpha(), c.from) << "the first write happens when the fade starts";
  std::vector<float> alphas{image->alpha()};
  int frames = 0;
  // The cap of 1000 frames ends the loop even if the fade never finishes.
  while (handle.running() && frames < 1000) {
    tw.frames(1);
    ++frames;
    alphas.push_back(image->alpha());
  }
  // Speed 0.5 gives 2 s and speed 3 about 0.33 s, here turned into frames.
  const double expected = 1.0 / c.speed / TestWorld::kFrame;
  // The progress is summed in floats, so it may need one frame more to reach 1.
  EXPECT_NEAR(frames, expected, 1.5) << "the duration argument is not used: 1 / speed seconds";
  // Measuring the distance from the start level lets one check serve both the rise from 0 to 1 and
  // the fall from 1 to 0.
  for (std::size_t i = 1; i < alphas.size(); ++i)
    EXPECT_GE(std::abs(alphas[i] - c.from), std::abs(alphas[i - 1] - c.from) - 1e-6f) << "steady, frame " << i;
  EXPECT_NE(alphas.back(), c.to) << "no last write at t = 1";
  // The last write may lie one frame's step short: the span times the speed times the frame
  // length.
  EXPECT_NEAR(alphas.back(), c.to, std::abs(c.to - c.from) * c.speed * TestWorld::kFrame + 1e-4f);
  EXPECT_FLOAT_EQ(image->color().r, before.r);
  EXPECT_FLOAT_EQ(image->color().g, before.g);
  EXPECT_FLOAT_EQ(image->color().b, before.b);
  EXPECT_FLOAT_EQ(rig["Day3Words"]->getComponent<engine::Text>()->color.a, image->alpha())
      << "the title's words fade with it";
}

INSTANTIATE_TEST_SUITE_P(Speeds, FadeRoutine,
                         ::testing::Values(FadeCase{1, 0, 1}, FadeCase{3, 0, 1}, FadeCase{3, 1, 0},
                                           FadeCase{0.5f, 0, 1}, FadeCase{1, 0, 0.5f}));

// Each named routine fades its own image and nothing else.
TEST(FadeRoutines, EachNameFadesItsImage) {
  using Routine = engine::Sequence (startNewDay::*)(float, float, float);
  struct Member {
    Routine routine;
    const char* image;
  };
  const Member members[] = {
      {&startNewDay::FadeText1, "Day1"}, {&startNewDay::FadeText2, "Day2"},
      {&startNewDay::FadeText3, "Day3"}, {&startNewDay::FadeText4, "Day4"},
      {&startNewDay::FadeText5, "Day5"}, {&startNewDay::FadeText5LD, "Day5LastDay"},
      {&startNewDay::FadeText6, "Day6"}, {&startNewDay::FadeJoy, "Joystick"},
  };
  const char* images[] = {"Day1", "Day2", "Day3", "Day4", "Day5", "Day6", "Day5LastDay", "Joystick"};
  for (const Member& m : members) {
    TestWorld tw;
    day_test::DayRig rig(tw);
    tw.frames(1);
    // A shared 0.25 makes a stray write visible, since a fade from 0 starts by writing 0.
    for (const char* name : images) rig.image(name)->setAlpha(0.25f);
    rig.days->fadeTextSpeed = 2;
    rig.days->startSequence((rig.days->*m.routine)(0, 1, 0));
    tw.frames(10);
    for (const char* name : images) {
      if (std::string(name) == m.image)
        EXPECT_GT(rig.image(name)->alpha(), 0.25f) << m.image;
      else
        EXPECT_FLOAT_EQ(rig.image(name)->alpha(), 0.25f) << name << " touched by the routine for " << m.image;
    }
  }
}

}  // namespace
