/*
 * Checks how queued finger events turn into the list of touches the game sees each frame. Events
 * go in through queue(), and only advance(now) applies them, so the tests queue first, advance the
 * clock, then read touches(). An event that would hide a phase is held back for a later frame, and
 * an ended or canceled touch stays listed for one frame before it is dropped. The second half
 * covers tapCount, which depends on the times passed to advance() and on where the touches land.
 */
#include "engine/input/touch_tracker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One step of the fixture's clock. Touches a few frames apart are far closer than the 0.3 s gap
// that TapCountTest still counts as a repeated tap.
constexpr double kFrame = 1.0 / 60.0;

class TouchTrackerTest : public ::testing::Test {
 protected:
  // Queues `events`, then works out the next frame.
  void frame(std::initializer_list<FingerEvent> events = {}) {
    // queue() must come before advance(): an event queued after it would show up one frame late,
    // and every phase expected below would shift with it.
    for (const FingerEvent& e : events) tracker.queue(e);
    now += kFrame;
    tracker.advance(now);
  }
  // Returns the single touch of the current frame. A different count is reported by EXPECT_EQ,
  // since the ASSERT macros cannot be used in a function that returns a value. The tests call this
  // again for each check instead of holding the reference across frames.
  const Touch& only() {
    EXPECT_EQ(tracker.touches().size(), 1u);
    return tracker.touches().front();
  }

  TouchTracker tracker;
  double now = 0;
};

// deltaPosition is measured from the position in the previous frame: (100,100) to (110,95) gives
// (10,-5). The lift carries a position of its own, so the Ended frame still has a delta, (120,95)
// minus (110,95) = (10,0).
TEST_F(TouchTrackerTest, FingerGoesThroughBeganMovedStationaryEnded) {
  frame({FingerEvent::down(3, {100, 100})});
  EXPECT_EQ(only().phase, TouchPhase::Began);
  EXPECT_EQ(only().deltaPosition, vec2(0.0f));

  frame({FingerEvent::move(3, {110, 95})});
  EXPECT_EQ(only().phase, TouchPhase::Moved);
  EXPECT_EQ(only().deltaPosition, vec2(10, -5));

  frame();
  EXPECT_EQ(only().phase, TouchPhase::Stationary);
  EXPECT_EQ(only().deltaPosition, vec2(0.0f));

  frame({FingerEvent::up(3, {120, 95})});
  EXPECT_EQ(only().phase, TouchPhase::Ended);
  EXPECT_EQ(only().position, vec2(120, 95));
  EXPECT_EQ(only().deltaPosition, vec2(10, 0));

  frame();
  EXPECT_TRUE(tracker.touches().empty());
}

// The cases bracket the threshold: 1.9 units and the diagonal (1,1), about 1.41 long, are
// Stationary, while exactly 2.0 is already Moved. The position follows the finger in both cases.
TEST_F(TouchTrackerTest, SmallMovementsAreStationaryButStillMoveTheFinger) {
  struct Case {
    vec2 to;
    TouchPhase phase;
  };
  const Case cases[] = {
      {{100.0f, 101.9f}, TouchPhase::Stationary},
      {{101.0f, 101.0f}, TouchPhase::Stationary},
      {{102.0f, 100.0f}, TouchPhase::Moved},
      {{100.0f, 130.0f}, TouchPhase::Moved},
  };
  for (const Case& c : cases) {
    // A new tracker for each case, so that each distance is measured from (100,100) and not from
    // where the case before left the finger.
    TouchTracker fresh;
    fresh.queue(FingerEvent::down(0, {100, 100}));
    fresh.advance(0.1);
    fresh.queue(FingerEvent::move(0, c.to));
    fresh.advance(0.2);
    EXPECT_EQ(fresh.touches()[0].phase, c.phase) << c.to.x << "," << c.to.y;
    EXPECT_EQ(fresh.touches()[0].position, c.to);
  }
}

// The steps (5,0), (0,7) and (4,0) add up to (9,7). Taking just the last move's step would give
// (4,0).
TEST_F(TouchTrackerTest, MovesOfOneFrameAddUp) {
  frame({FingerEvent::down(0, {0, 0})});
  frame({FingerEvent::move(0, {5, 0}), FingerEvent::move(0, {5, 7}), FingerEvent::move(0, {9, 7})});
  EXPECT_EQ(only().deltaPosition, vec2(9, 7));
  EXPECT_EQ(only().position, vec2(9, 7));
}

// A tap that starts and ends between two frames must still be seen as Began. The lift is therefore
// held back, and the empty second frame reports it as Ended.
TEST_F(TouchTrackerTest, LiftInTheFrameOfLandingWaitsForTheNextFrame) {
  frame({FingerEvent::down(1, {50, 50}), FingerEvent::up(1, {50, 50})});
  EXPECT_EQ(only().phase, TouchPhase::Began);
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Ended);
  // Landing again at once: the new touch begins the frame after the lift.
  frame({FingerEvent::down(1, {60, 60})});
  EXPECT_EQ(only().phase, TouchPhase::Began);
  EXPECT_EQ(only().position, vec2(60, 60));
}

// Three events queued in one frame take three frames to play out. The finger's old touch is Ended
// in the first, so the new landing waits for the second, and the move waits behind its landing. If
// the move overtook or joined it, Began would appear at 210 instead of 200.
TEST_F(TouchTrackerTest, LandingOnTheFrameOfALiftWaitsAndKeepsOrder) {
  frame({FingerEvent::down(1, {0, 0})});
  frame({FingerEvent::up(1, {0, 0}), FingerEvent::down(1, {200, 0}), FingerEvent::move(1, {210, 0})});
  EXPECT_EQ(only().phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Began);
  EXPECT_EQ(only().position, vec2(200, 0));
  frame();
  EXPECT_EQ(only().phase, TouchPhase::Moved);
  EXPECT_EQ(only().position, vec2(210, 0));
}

// Finger 7 lands before finger 2, so the list order cannot come from sorting by id. Like a lift, a
// cancel keeps the touch listed for one frame, with its own phase.
TEST_F(TouchTrackerTest, TouchesAreListedInLandingOrderAndCancelEnds) {
  frame({FingerEvent::down(7, {0, 0})});
  frame({FingerEvent::down(2, {10, 0})});
  ASSERT_EQ(tracker.touches().size(), 2u);
  EXPECT_EQ(tracker.touches()[0].fingerId, 7);
  EXPECT_EQ(tracker.touches()[1].fingerId, 2);
  EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(tracker.touches()[1].phase, TouchPhase::Began);

  frame({FingerEvent::cancel(7)});
  EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::Canceled);
  frame();
  ASSERT_EQ(tracker.touches().size(), 1u);
  EXPECT_EQ(tracker.touches()[0].fingerId, 2);
}

// A move, lift or cancel for a finger that is not down creates no touch. A second landing of a
// finger already down is dropped as well: the touch stays at (10,10) and does not begin again.
TEST_F(TouchTrackerTest, StrayEventsAndRepeatedLandingsChangeNothing) {
  frame({FingerEvent::move(4, {1, 1}), FingerEvent::up(5, {1, 1}), FingerEvent::cancel(6)});
  EXPECT_TRUE(tracker.touches().empty());
  frame({FingerEvent::down(0, {10, 10})});
  frame({FingerEvent::down(0, {99, 99})});
  EXPECT_EQ(only().position, vec2(10, 10));
  EXPECT_EQ(only().phase, TouchPhase::Stationary);
}

// With 0 and 2 down the lowest free id is 1. The landing of 1 is then queued without an advance(),
// and the answer must already be 3, or two callers in one frame could get the same id.
TEST_F(TouchTrackerTest, FreeFingerIdSkipsFingersDownAndAboutToLand) {
  frame({FingerEvent::down(0, {0, 0}), FingerEvent::down(2, {0, 0})});
  EXPECT_EQ(tracker.freeFingerId(), 1);
  tracker.queue(FingerEvent::down(1, {0, 0}));
  EXPECT_EQ(tracker.freeFingerId(), 3);
}

TEST_F(TouchTrackerTest, CancelAllCancelsEveryFinger) {
  frame({FingerEvent::down(0, {0, 0}), FingerEvent::down(1, {5, 5})});
  tracker.cancelAll();
  frame();
  for (const Touch& t : tracker.touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
}

// Tap counting: a second landing near the first lift, soon enough, counts up.
struct TapCase {
  const char* name;
  double holdSeconds;  // how long the first touch stays down
  double gapSeconds;   // from its lift to the second landing
  // Measured against (100,100), where the first touch both lands and lifts.
  vec2 secondAt;
  // The second touch's tapCount: 2 if it continues the run, 1 if it starts a new one.
  int expected;
};

class TapCountTest : public ::testing::TestWithParam<TapCase> {};

// For "quick_and_close" the first touch lands at 1.0 and lifts at 1.1, an empty frame follows at
// 1.2, and the second touch lands at 1.3, a full gapSeconds after the lift.
TEST_P(TapCountTest, SecondTouch) {
  const TapCase& c = GetParam();
  TouchTracker t;
  double now = 1.0;
  t.queue(FingerEvent::down(0, {100, 100}));
  t.advance(now);
  EXPECT_EQ(t.touches()[0].tapCount, 1);
  t.queue(FingerEvent::up(0, {100, 100}));
  t.advance(now += c.holdSeconds);
  t.advance(now += c.gapSeconds / 2);  // the ended touch is dropped here
  t.queue(FingerEvent::down(0, c.secondAt));
  t.advance(now += c.gapSeconds / 2);
  ASSERT_EQ(t.touches().size(), 1u);
  EXPECT_EQ(t.touches()[0].tapCount, c.expected);
}

// Each failing case breaks one condition and keeps the others. The gap limit is inclusive at 0.3 s
// and passed at 0.4 s; an offset of (10,-5) is near enough and 41 units is not; a first touch held
// for 0.6 s does not count as a tap even with a short gap.
INSTANTIATE_TEST_SUITE_P(Taps, TapCountTest,
                         ::testing::Values(TapCase{"quick_and_close", 0.1, 0.2, {110, 95}, 2},
                                           TapCase{"at_the_interval", 0.1, 0.3, {100, 100}, 2},
                                           TapCase{"too_late", 0.1, 0.4, {100, 100}, 1},
                                           TapCase{"too_far", 0.1, 0.1, {141, 100}, 1},
                                           TapCase{"first_held_too_long", 0.6, 0.1, {100, 100}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fingers 0, 1 and 2 tap the same spot in turn and count 1, 2, 3, so the run belongs to the place
// and time and not to the finger id. The last landing would count as 4, but the 7 given with the
// event takes precedence.
TEST_F(TouchTrackerTest, TapsCountUpAcrossFingersAndAStatedCountWins) {
  for (int i = 0; i < 3; ++i) {
    frame({FingerEvent::down(i, {300, 300})});
    EXPECT_EQ(only().tapCount, i + 1);
    frame({FingerEvent::up(i, {300, 300})});
    frame();
  }
  frame({FingerEvent::down(0, {300, 300}, 7)});
  EXPECT_EQ(only().tapCount, 7);
}

// The second landing is at the same spot one frame later, near and soon enough to count up, yet it
// starts again at 1.
TEST_F(TouchTrackerTest, ACanceledTouchIsNoTap) {
  frame({FingerEvent::down(0, {10, 10})});
  frame({FingerEvent::cancel(0)});
  frame({FingerEvent::down(0, {10, 10})});
  EXPECT_EQ(only().tapCount, 1);
}

}  // namespace
}  // namespace engine
