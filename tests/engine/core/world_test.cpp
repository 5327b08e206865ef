/*
 * Runs small worlds for a set number of frames, then checks what their components and clocks saw.
 * Each test builds its own TestWorld, adds components, sets the time scale or queues delayed
 * calls, and reads the results after the frames are done. The numbers rest on a 0.02 s physics
 * step and, unless a case gives its own, frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/recorder.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

// Below the cap, expectedSteps is frames * frameSeconds * timeScale / 0.02: 60 frames at half
// speed cover 0.5 s, so 25. A 0.25 s frame has room for 12 steps but gets 8.
struct StepCase {
  float frameSeconds;
  int frames;
  float timeScale;
  int expectedSteps;
};

class FixedStep : public ::testing::TestWithParam<StepCase> {};

// The physics step count depends only on game time covered, never on the frame rate.
TEST_P(FixedStep, StepsFollowTheGameTimeAccumulator) {
  const StepCase& c = GetParam();
  TestWorld tw;
  auto* r = tw.add<Recorder>("R");
  tw.time().timeScale = c.timeScale;
  tw.world().runFrames(c.frames, c.frameSeconds);
  EXPECT_EQ(r->fixedUpdates, c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedStep,
                         ::testing::Values(StepCase{1.0f / 60, 60, 1.0f, 50},    // 1 s at 60 fps
                                           StepCase{1.0f / 30, 30, 1.0f, 50},    // 1 s at 30 fps
                                           StepCase{1.0f / 144, 144, 1.0f, 50},  // 1 s at 144 fps
                                           StepCase{1.0f / 60, 60, 0.5f, 25},    // half speed
                                           StepCase{1.0f / 60, 60, 0.0f, 0},     // paused
                                           StepCase{0.25f, 4, 1.0f, 32}));       // stalls: capped at 8 a frame

TEST(WorldTime, ClocksAdvanceAsDocumented) {
  TestWorld tw;
  tw.time().timeScale = 0.5f;
  tw.frames(60);
  EXPECT_NEAR(tw.time().unscaledTime, 1.0, 1e-4);
  EXPECT_NEAR(tw.time().time, 0.5, 1e-4);
  EXPECT_EQ(tw.time().frameCount, 60);
  EXPECT_FLOAT_EQ(tw.time().fixedDeltaTime, 0.02f);
}

struct Probe final : Component {
  COMPONENT_TYPE(Probe)
 public:
  float seenInStep = 0, seenInUpdate = 0;
  void fixedUpdate() override { seenInStep = time().deltaTime; }
  void update() override { seenInUpdate = time().deltaTime; }
};

TEST(WorldTime, DeltaTimeReadsTheStepInsideAFixedUpdate) {
  TestWorld tw;
  auto* p = tw.add<Probe>("P");
  // One 1/60 s frame is shorter than a 0.02 s step, so several are needed before a step has run.
  tw.frames(3);
  EXPECT_FLOAT_EQ(p->seenInStep, 0.02f);
  EXPECT_FLOAT_EQ(p->seenInUpdate, 1.0f / 60);
}

TEST(WorldInvoke, DelayedCallsSurviveADisableButNotADestroy) {
  TestWorld tw;
  auto* a = tw.add<Recorder>("A");
  auto* b = tw.add<Recorder>("B");
  int calls = 0;
  a->invoke(0.5f, [&] { ++calls; });
  // Adding 10 tells the two calls apart: 11 would mean that both ran.
  b->invoke(0.5f, [&] { calls += 10; });
  a->setEnabled(false);
  tw.scene().destroy(&b->object());
  tw.run(0.6);
  EXPECT_EQ(calls, 1);
}

}  // namespace
