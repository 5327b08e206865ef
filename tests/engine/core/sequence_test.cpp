/*
 * Tests coroutines that a component runs across frames. startSequence runs a routine up to its
 * first wait, and the world resumes it in later frames until it returns, throws or is cut off.
 * Host supplies the routines and records named marks with the game time, from which the tests read
 * order and timing. Waiter shows that one component can await a sequence started on another
 * through its handle.
 */
#include <gtest/gtest.h>

#include "engine/core/sequence.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

// Runs the routines a test gives it, recording when each step happened.
class Host final : public Component {
  COMPONENT_TYPE(Host)
 public:
  std::vector<std::pair<std::string, double>> marks;
  void mark(const std::string& what) { marks.emplace_back(what, time().time); }
  double at(const std::string& what) const {
    for (auto& [w, t] : marks)
      if (w == what) return t;
    // No mark can have a negative time, so tests read below zero as "has not happened". For a
    // repeated mark the first time is the one returned.
    return -1;
  }

  Sequence gameAndRealWaits() {
    mark("begin");
    co_await wait(1.0f);
    mark("game");
    co_await waitRealtime(1.0f);
    mark("real");
  }
  Sequence child(std::string name) {
    co_await wait(0.5f);
    mark(name);
  }
  Sequence parent() {
    co_await child("child1");
    mark("afterChild");
    co_await child("child2");
    mark("end");
  }
  // The wait comes before the mark, so nothing is recorded in the starting call and n marks take n
  // frames.
  Sequence counter(std::string name, int n) {
    for (int i = 0; i < n; ++i) {
      co_await nextFrame();
      mark(name);
    }
  }
  Sequence zeroWait() {
    mark("zero:before");
    co_await wait(0.0f);
    mark("zero:after");
  }
  Sequence throwing() {
    // Waiting first moves the throw out of startSequence and into a resume by the world.
    co_await nextFrame();
    throw MissingReference("gone");
  }
  // Has no end of its own, so it stops just when something cuts it off.
  Sequence forever() {
    for (;;) {
      co_await wait(0.1f);
      mark("tick");
    }
  }
};

struct Waiter final : Component {
  COMPONENT_TYPE(Waiter)
 public:
  SequenceHandle other;
  double doneAt = -1;
  Sequence run() {
    // Suspends until the other sequence has finished; doneAt keeps its -1 until then.
    co_await other;
    doneAt = time().time;
  }
};

struct Fixture {
  TestWorld tw;
  // Relies on the member order: the world must be built before a host can be added to it.
  Host* host = tw.add<Host>("Host");
};

TEST(Sequence, StartRunsSynchronouslyUpToTheFirstWait) {
  Fixture f;
  f.host->startSequence(f.host->gameAndRealWaits());
  EXPECT_EQ(f.host->marks.size(), 1u);
  EXPECT_EQ(f.host->marks[0].first, "begin");
}

TEST(Sequence, GameWaitsFollowTheTimeScaleRealWaitsDoNot) {
  Fixture f;
  f.tw.time().timeScale = 0.5f;
  double realStart = f.tw.time().unscaledTime;
  f.host->startSequence(f.host->gameAndRealWaits());
  // At half speed 1.9 s gives 0.95 s of game time, short of the 1 s wait; the further 0.15 s
  // brings it to 1.025 s.
  f.tw.run(1.9);
  EXPECT_LT(f.host->at("game"), 0) << "1 s of game time at half speed takes 2 s";
  f.tw.run(0.15);
  EXPECT_GE(f.host->at("game"), 0);
  f.tw.time().timeScale = 0;  // paused: game waits stall, real waits go on
  // The real wait began at about 2 s and so ends near 3 s; 1.9 + 0.15 + 1.05 = 3.1 s lies just
  // past it.
  f.tw.run(1.05);
  EXPECT_GE(f.host->at("real"), 0);
  EXPECT_NEAR(f.tw.time().unscaledTime - realStart, 3.1, 0.02);
}

TEST(Sequence, AWaitOfZeroResumesNextFrameNeverTheSame) {
  Fixture f;
  f.host->startSequence(f.host->zeroWait());
  EXPECT_LT(f.host->at("zero:after"), 0);
  f.tw.frames(1);
  EXPECT_GE(f.host->at("zero:after"), 0);
}

TEST(Sequence, AwaitingAChildContinuesWhenItEnds) {
  Fixture f;
  f.host->startSequence(f.host->parent());
  // Two waits of 0.5 s one after the other end near 1.0 s, so 1.2 s covers the whole routine.
  f.tw.run(1.2);
  auto& m = f.host->marks;
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].first, "child1");
  EXPECT_EQ(m[1].first, "afterChild");
  EXPECT_DOUBLE_EQ(m[0].second, m[1].second) << "the parent goes on in the same resume";
  EXPECT_NEAR(m[2].second, 1.0, 0.02);
  EXPECT_EQ(m[3].first, "end");
}

TEST(Sequence, ManyRunAtOnceIncludingCopiesOfOneRoutine) {
  Fixture f;
  f.host->startSequence(f.host->counter("a", 3));
  f.host->startSequence(f.host->counter("a", 3));
  f.host->startSequence(f.host->counter("b", 2));
  f.tw.frames(5);
  int a = 0, b = 0;
  // The conditional picks a variable, not a value, so the increment lands in a or b. Two copies
  // with 3 marks each make 6.
  for (auto& [w, t] : f.host->marks) (w == "a" ? a : b)++;
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(f.tw.world().sequences().runningCount(), 0u);
}

// Each way of cutting a sequence off: it must stop at its current wait and never tick again.
struct StopCase {
  const char* name;
  void (*cut)(Fixture&, SequenceHandle&);
};

class SequenceStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(SequenceStop, EndsTheSequenceForGood) {
  Fixture f;
  SequenceHandle h = f.host->startSequence(f.host->forever());
  // Leaves room for three waits of 0.1 s, so the cut hits a sequence known to be ticking.
  f.tw.run(0.35);
  std::size_t ticks = f.host->marks.size();
  ASSERT_GE(ticks, 3u);
  // One of the cuts destroys the host, after which f.host points at nothing usable. The handle
  // tells whether the checks on it may run.
  Ref<Host> alive(f.host);
  GetParam().cut(f, h);
  EXPECT_FALSE(h.running());
  f.tw.run(1.0);
  if (alive) {
    EXPECT_EQ(f.host->marks.size(), ticks);
    // Switches on both the component and its object whichever cut was used, so the same check
    // serves the remaining cases.
    f.host->setEnabled(true);
    f.host->object().setActive(true);
    f.tw.run(0.5);
    EXPECT_EQ(f.host->marks.size(), ticks) << "re-enabling does not revive it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, SequenceStop,
    ::testing::Values(StopCase{"ByHandle", [](Fixture& f, SequenceHandle& h) { f.host->stopSequence(h); }},
                      StopCase{"HostDisabled", [](Fixture& f, SequenceHandle&) { f.host->setEnabled(false); }},
                      StopCase{"ObjectSwitchedOff",
                               [](Fixture& f, SequenceHandle&) { f.host->object().setActive(false); }},
                      StopCase{"ObjectDestroyed",
                               [](Fixture& f, SequenceHandle&) {
                                 f.tw.scene().destroy(&f.host->object());
                                 // The destroy takes effect at the end of a frame; without this
                                 // one the sequence would still be running at the check that
                                 // follows.
                                 f.tw.frames(1);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sequence, StartingOnADisabledHostDoesNothing) {
  Fixture f;
  f.host->setEnabled(false);
  SequenceHandle h = f.host->startSequence(f.host->gameAndRealWaits());
  EXPECT_FALSE(h.running());
  // Not even the part before the first wait may run, or "begin" would be marked.
  EXPECT_TRUE(f.host->marks.empty());
}

TEST(Sequence, AThrowingSequenceEndsAndOthersGoOn) {
  Fixture f;
  SequenceHandle bad = f.host->startSequence(f.host->throwing());
  // Started after the throwing one, so it would lose its marks if the exception ended the pass
  // over the sequences.
  f.host->startSequence(f.host->counter("ok", 3));
  f.tw.frames(4);
  EXPECT_FALSE(bad.running());
  EXPECT_EQ(f.host->marks.size(), 3u);
  EXPECT_EQ(f.tw.world().errorCount(), 1u);
}

TEST(Sequence, WaitingForAnotherSequenceByHandle) {
  Fixture f;
  SequenceHandle child = f.host->startSequence(f.host->child("c"));
  auto* w = f.tw.add<Waiter>("W");
  w->other = child;
  w->startSequence(w->run());
  f.tw.run(0.7);
  EXPECT_GE(w->doneAt, f.host->at("c"));
  // The tolerance of 0.04 s allows for about two frames of 1/60 s, as waits end on frame
  // boundaries.
  EXPECT_NEAR(w->doneAt, 0.5, 0.04);
}

}  // namespace
