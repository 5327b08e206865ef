/*
 * Plays short clips carrying timed events and checks how often and when the named method on the
 * same object's components gets called. Each test swaps its clips into the shared fixture, starts
 * one by name, then steps the world either in ordinary frames or in one long frame. A listener
 * records the game time of each call, so the size and contents of that list are the evidence. The
 * clips hold x still, since only the events matter here.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "tests/engine/anim/clip_builders.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace anim_test;
using testing_support::TestWorld;

namespace {

constexpr float kFrame = TestWorld::kFrame;

// Stops the animation when its "halt" event arrives.
class Halter : public Component {
  COMPONENT_TYPE(Halter)
 public:
  Animation* anim = nullptr;
  void fields(Fields& f) override {
    f.method("halt", [this] { anim->stop(); });
  }
};

// Members initialise in declaration order, so the world must come first, then the object made in
// it, then the components added to that object.
struct EventFixture : ::testing::Test {
  TestWorld tw;
  Object* obj = tw.create("HeadBob");
  Animation* anim = obj->addComponent<Animation>();
  StepListener* steps = obj->addComponent<StepListener>();
};

TEST_F(EventFixture, LoopingEventsFireOncePerPassAtTheirTimes) {
  anim->clips() = {withEvents(hold("Bob", 1, 0, WrapMode::Loop), {{0.25f, "step"}, {0.75f, "step"}})};
  anim->play("Bob");
  tw.run(2.0);
  ASSERT_EQ(steps->calls.size(), 4u);
  const double expected[] = {0.25, 0.75, 1.25, 1.75};
  // A call can only land on a frame boundary, so it may come up to one frame off the event's own
  // time.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(steps->calls[i], expected[i], kFrame + 1e-6) << "call " << i;
}

TEST_F(EventFixture, AFrameThatSkipsOverAnEventStillFiresItOnce) {
  anim->clips() = {withEvents(hold("Bob", 1, 0), {{0.1f, "step"}, {0.9f, "step"}})};
  anim->play("Bob");
  tw.world().frame(0.2f);  // a stall: 0.1 lies inside this one frame
  EXPECT_EQ(steps->calls.size(), 1u);
  tw.frames(20);
  EXPECT_EQ(steps->calls.size(), 1u) << "no repeat on later frames";
  // The clock stands at about 0.53 s here (0.2 plus 20 frames), so this run crosses 0.9 and lets
  // the second event fire.
  tw.run(1.0);
  EXPECT_EQ(steps->calls.size(), 2u);
}

TEST_F(EventFixture, ManyLoopsInOneFrameFireEveryPass) {
  anim->clips() = {withEvents(hold("Spin", 0.1f, 0, WrapMode::Loop), {{0.02f, "step"}})};
  anim->play("Spin");
  tw.world().frame(0.25f);  // 2.5 loops: passes at 0.02, 0.12 and 0.22 s of playing time
  EXPECT_EQ(steps->calls.size(), 3u);
}

TEST_F(EventFixture, EventsAtTheEndsOfAOnceClip) {
  anim->clips() = {withEvents(hold("Hit", 0.5f, 0), {{0, "step"}, {0.5f, "step"}})};
  anim->play("Hit");
  tw.frames(1);
  EXPECT_EQ(steps->calls.size(), 1u) << "an event at 0 fires as the clip starts";
  tw.run(1.0);
  EXPECT_EQ(steps->calls.size(), 2u) << "an event at the end fires as the clip ends, once";
  anim->play("Hit");
  tw.run(1.0);
  EXPECT_EQ(steps->calls.size(), 4u) << "a replay passes both again";
}

TEST_F(EventFixture, PingPongPassesTheEventBothWays) {
  anim->clips() = {withEvents(hold("Swing", 1, 0, WrapMode::PingPong), {{0.25f, "step"}})};
  anim->play("Swing");
  tw.run(2.0);  // out past 0.25, back past 0.25 at 1.75
  ASSERT_EQ(steps->calls.size(), 2u);
  EXPECT_NEAR(steps->calls[1], 1.75, kFrame + 1e-6);
}

TEST_F(EventFixture, BackwardsPlayFiresOnTheWayBack) {
  anim->clips() = {withEvents(hold("Door", 1, 0), {{0.5f, "step"}})};
  anim->play("Door");
  tw.run(0.75);
  EXPECT_EQ(steps->calls.size(), 1u);
  // From 0.75 the half second backwards ends at 0.25, crossing 0.5 a second time.
  anim->setSpeed("Door", -1);
  tw.run(0.5);
  EXPECT_EQ(steps->calls.size(), 2u);
}

TEST_F(EventFixture, HandlerMayStopTheClipThatCalledIt) {
  // A handler that stops the clip: the rest of that frame's events are still delivered, the
  // clip does not advance again.
  anim->clips() = {withEvents(hold("Bob", 1, 0, WrapMode::Loop), {{0.1f, "step"}, {0.2f, "halt"}})};
  obj->addComponent<Halter>()->anim = anim;
  anim->play("Bob");
  // One 0.25 s frame spans both events, so the stop arrives while that frame's events are being
  // delivered.
  tw.world().frame(0.25f);
  EXPECT_EQ(steps->calls.size(), 1u);
  EXPECT_FALSE(anim->isPlaying());
  tw.run(1.0);
  EXPECT_EQ(steps->calls.size(), 1u);
}

}  // namespace
