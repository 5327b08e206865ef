// The frame profiler: percentiles on known samples, the per-phase summary, and the world filling it.
#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/frame_profiler.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

TEST(Percentile, InterpolatesBetweenTheNearestRanks) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
  struct Case {
    std::vector<double> values;
    double p;
    double expected;
  };
  const Case cases[] = {
      {{}, 0.5, 0.0},       {{4.0}, 0.99, 4.0},     {{3, 1, 2}, 0.5, 2.0}, {{4, 1, 3, 2}, 0.5, 2.5},
      {hundred, 0.5, 50.5}, {hundred, 0.99, 99.01}, {hundred, 1.0, 100.0}, {hundred, 0.0, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(percentile(c.values, c.p), c.expected, 1e-9) << c.values.size() << " @" << c.p;
}

TEST(FrameProfilerSummary, GivesEveryPhaseAndTheWholeFrameInMilliseconds) {
  FrameProfiler profiler;
  // 100 frames: physics 1..100 ms, update always 2 ms, the rest nothing.
  for (int i = 1; i <= 100; ++i) {
    FrameProfiler::PhaseSeconds f{};
    f[std::size_t(FramePhase::Physics)] = i / 1000.0;
    f[std::size_t(FramePhase::Update)] = 0.002;
    profiler.record(f);
  }
  auto s = profiler.summary();
  EXPECT_EQ(s.frames, 100u);
  ASSERT_EQ(s.phases.size(), kFramePhaseCount);
  for (std::size_t i = 0; i < kFramePhaseCount; ++i) EXPECT_EQ(s.phases[i].phase, FramePhase(i));
  const auto& physics = s.phases[std::size_t(FramePhase::Physics)];
  EXPECT_NEAR(physics.medianMs, 50.5, 1e-9);
  EXPECT_NEAR(physics.p99Ms, 99.01, 1e-9);
  EXPECT_NEAR(physics.meanMs, 50.5, 1e-9);
  const auto& update = s.phases[std::size_t(FramePhase::Update)];
  EXPECT_NEAR(update.medianMs, 2.0, 1e-9);
  EXPECT_NEAR(update.p99Ms, 2.0, 1e-9);
  EXPECT_EQ(s.phases[std::size_t(FramePhase::Gui)].p99Ms, 0.0);
  EXPECT_NEAR(s.frame.medianMs, 52.5, 1e-9) << "the frame is the sum of its phases";
  EXPECT_NEAR(s.frame.p99Ms, 101.01, 1e-9);
}

// Busy for at least `ms` of wall clock in one callback.
class Spinner final : public Component {
  COMPONENT_TYPE(Spinner)
 public:
  double ms = 2.0;
  void update() override {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < until) {}
  }
};

TEST(FrameProfilerInWorld, ChargesEachCallbackToItsPhaseAndOnlyWhileInstalled) {
  testing_support::TestWorld tw;
  tw.add<Spinner>("Busy");
  FrameProfiler profiler;
  tw.frames(2);  // not installed: nothing recorded
  tw.world().setProfiler(&profiler);
  tw.frames(5);
  tw.world().setProfiler(nullptr);
  tw.frames(2);
  auto s = profiler.summary();
  EXPECT_EQ(s.frames, 5u);
  const auto& update = s.phases[std::size_t(FramePhase::Update)];
  EXPECT_GE(update.medianMs, 2.0);
  EXPECT_GE(s.frame.medianMs, update.medianMs);
  for (const auto& row : s.phases) {
    if (row.phase == FramePhase::Update) continue;
    EXPECT_LT(row.medianMs, update.medianMs) << framePhaseName(row.phase);
  }
}

TEST(FrameProfilerScope, TimesOnlyItsOwnPartWhenNested) {
  FrameProfiler profiler;
  auto spin = [](double ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < until) {}
  };
  profiler.beginFrame();
  {
    ProfileScope physics(&profiler, FramePhase::Physics);
    spin(1.0);
    {
      ProfileScope triggers(&profiler, FramePhase::Triggers);
      spin(30.0);
    }
  }
  profiler.endFrame();
  auto s = profiler.summary();
  double physics = s.phases[std::size_t(FramePhase::Physics)].medianMs;
  double triggers = s.phases[std::size_t(FramePhase::Triggers)].medianMs;
  // The gap is wide so a busy machine pausing this thread cannot turn the order round: counted
  // twice, the outer scope would read at least 31 ms.
  EXPECT_GE(triggers, 30.0);
  EXPECT_GE(physics, 1.0);
  EXPECT_LT(physics, 30.0) << "the inner scope's time is not counted twice";
  ProfileScope off(nullptr, FramePhase::Gui);  // no profiler: nothing to do, nothing to break
}

}  // namespace
