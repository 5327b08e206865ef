/*
 * Pins down when a component gets its callbacks: on creation, on switching objects or components
 * on and off, in each frame and on destruction. Tests attach a shared log to a Recorder, drive a
 * TestWorld for a number of frames and compare the log with the expected order. Awake and enable
 * run inside addComponent on an active object, so a test that wants to see them deactivates the
 * object first. The last test makes a component throw and checks that its neighbour keeps running.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/recorder.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

// Keeps only the first occurrence of each per-frame callback so the order reads clearly.
EventLog withoutRepeats(const EventLog& log) {
  // Compares just with the last entry kept: update, update shrinks to one, but an update that
  // follows a fixed step stays.
  EventLog out;
  for (auto& e : log)
    if (out.empty() || out.back() != e) out.push_back(e);
  return out;
}

TEST(Lifecycle, CallbacksRunInOrderOverALife) {
  TestWorld tw;
  EventLog log;
  Object* o = tw.create("A");
  auto* r = o->addComponent<Recorder>();
  r->log = &log;  // set after awake+enable: those ran inside addComponent
  EXPECT_TRUE(r->isActiveAndEnabled());
  log.clear();
  tw.frames(2);
  // Logs the disable at once, whereas the destroy below waits for the end of a frame. Being
  // disabled already, the object gets no second disable when it goes.
  o->setActive(false);
  tw.scene().destroy(o);
  tw.frames(1);
  // Frame 1 (1/60 s) has no 0.02 s step yet; frame 2 has one, before its update.
  EXPECT_EQ(withoutRepeats(log), (EventLog{"r:start", "r:update", "r:fixed", "r:update", "r:disable", "r:destroy"}));
}

TEST(Lifecycle, AwakeWaitsForFirstActivationAndStartRunsOnce) {
  TestWorld tw;
  EventLog log;
  Object* o = tw.create("A");
  // Deactivating before the component is added holds back awake, so the log can be attached in
  // time to catch it.
  o->setActive(false);
  auto* r = o->addComponent<Recorder>();
  r->log = &log;
  tw.frames(3);
  EXPECT_TRUE(log.empty()) << "an inactive object gets no calls at all";
  o->setActive(true);
  tw.frames(1);
  o->setActive(false);
  o->setActive(true);
  // With 0.01 s left over, the first active frame reaches 0.0267 s, steps once and leaves 0.0067
  // s; this one reaches 0.0233 s and steps once again.
  tw.frames(1);
  // Three idle frames left 0.01 s in the step accumulator, so each of the next frames steps once;
  // the start comes before the first step.
  EventLog expected{"r:awake",   "r:enable", "r:start", "r:fixed", "r:update",
                    "r:disable", "r:enable", "r:fixed", "r:update"};
  EXPECT_EQ(withoutRepeats(log), expected);
}

TEST(Lifecycle, DisabledComponentOnActiveObjectIsAwakeButNotStarted) {
  TestWorld tw;
  EventLog log;
  Object* o = tw.create("A");
  o->setActive(false);
  auto* r = o->addComponent<Recorder>();
  r->log = &log;
  r->setEnabled(false);
  o->setActive(true);
  tw.frames(2);
  // Compared without collapsing repeats, so a second awake would show up.
  EXPECT_EQ(log, (EventLog{"r:awake"}));
  r->setEnabled(true);
  tw.frames(1);
  EXPECT_EQ(withoutRepeats(log), (EventLog{"r:awake", "r:enable", "r:start", "r:fixed", "r:update"}));
}

TEST(Lifecycle, ChildrenFollowTheirParentsActivation) {
  TestWorld tw;
  EventLog log;
  Object* parent = tw.create("P");
  Object* child = tw.create("C", parent);
  auto* r = child->addComponent<Recorder>();
  r->log = &log;
  parent->setActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(tw.scene().find("C"), nullptr) << "find skips objects under an inactive parent";
  parent->setActive(true);
  EXPECT_EQ(tw.scene().find("C"), child);
  // Awake is missing from the log because it ran before the log was attached and does not run
  // again on reactivation.
  EXPECT_EQ(log, (EventLog{"r:disable", "r:enable"}));
}

TEST(Lifecycle, ComponentsOfOneFrameRunInCreationOrder) {
  TestWorld tw;
  EventLog log;
  // The ids are out of alphabetical order, so sorting by name could not pass for creation order.
  for (const char* id : {"b", "a", "c"}) {
    auto* r = tw.add<Recorder>(id);
    r->id = id;
    r->log = &log;
  }
  log.clear();
  tw.frames(1);
  EXPECT_EQ(log, (EventLog{"b:start", "a:start", "c:start", "b:update", "a:update", "c:update"}));
}

class Thrower final : public Component {
  COMPONENT_TYPE(Thrower)
 public:
  int after = 0;
  std::string message = "no target";
  void update() override {
    throw MissingReference(message);
    ++after;  // never reached: the rest of this update is abandoned
  }
};

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Lifecycle, AnExceptionEndsOnlyThatCallbackAndIsLoggedOncePerMessage) {
  TestWorld tw;
  auto* t = tw.add<Thrower>("T");
  auto* r = tw.add<Recorder>("R");
  ::testing::internal::CaptureStderr();
  tw.frames(3);
  // A new text counts as a new message: five throws in all raise the error count to 5 but print
  // two lines.
  t->message = "no door";
  tw.frames(2);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r->updates, 5) << "a throwing neighbour must not stop others";
  EXPECT_EQ(t->after, 0);
  EXPECT_EQ(tw.world().errorCount(), 5u) << "every occurrence counts";
  EXPECT_EQ(occurrences(log, "update of Thrower on 'T': no target"), 1u) << log;
  EXPECT_EQ(occurrences(log, "update of Thrower on 'T': no door"), 1u) << log;
  EXPECT_EQ(occurrences(log, "\n"), 2u) << log;
}

}  // namespace
