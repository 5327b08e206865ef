/*
 * Drives the input system with queued key names and checks the key states and the simulated
 * touches that come out. Held direction keys and Space act through a finger in the stick zone,
 * arrow keys and look drags through a finger in the look zone, and neither finger appears until
 * its zone has been set. Queued input takes effect in the next frame, so each test queues, runs
 * frames and then looks. A new finger spends its first frame landing, which is why movement is
 * checked a frame later.
 */
#include <gtest/gtest.h>

#include "engine/input/key_bindings.h"
#include "engine/input/keyboard_fingers.h"
#include "input_world.h"

namespace engine {
namespace {

using testing::InputWorld;

constexpr Rect kStickZone{100, 100, 200, 200};  // centre (200, 200), half size 100
constexpr Rect kLookZone{800, 0, 480, 720};     // centre (1040, 360)
constexpr int kStick = KeyboardFingers::kStickFinger;
constexpr int kLook = KeyboardFingers::kLookFinger;

// Has no behaviour of its own; it serves as a component that can be handed over as a zone's owner
// and then disabled.
struct Owner : Component {
  COMPONENT_TYPE(Owner)
};

TEST(Keys, ReportedByNameAndByActionForOneFrameOfPressAndRelease) {
  InputWorld w;
  w.input->queueKey("E", true);
  w.frame();
  EXPECT_TRUE(w.input->keyHeld("E"));
  EXPECT_TRUE(w.input->keyHeld("hand"));
  EXPECT_TRUE(w.input->keyPressed("hand"));
  EXPECT_FALSE(w.input->keyHeld("drop"));
  // With no new key event, held stays true while pressed drops, because pressed marks the frame of
  // the change and not the state.
  w.frame();
  EXPECT_TRUE(w.input->keyHeld("hand"));
  EXPECT_FALSE(w.input->keyPressed("hand"));
  w.input->queueKey("E", false);
  w.frame();
  EXPECT_FALSE(w.input->keyHeld("hand"));
  EXPECT_TRUE(w.input->keyReleased("hand"));
  w.frame();
  EXPECT_FALSE(w.input->keyReleased("hand"));
}

TEST(Keys, EveryActionHasItsKey) {
  const std::pair<const char*, const char*> table[] = {{"E", "hand"},         {"Q", "drop"},        {"C", "crouch"},
                                                       {"Escape", "options"}, {"Delete", "Delete"}, {"Space", "jump"},
                                                       {"Return", "skip"},    {"H", "hide"},        {"R", "fire"}};
  for (auto [key, action] : table) {
    EXPECT_EQ(actionForKey(key), action) << key;
    EXPECT_EQ(keyForAction(action), key) << action;
  }
  EXPECT_EQ(actionForKey("W"), "");
  EXPECT_EQ(keyForAction("F1"), "F1") << "a name that is no action is a key";
}

// Both edges must survive even though the key ends the frame up. Comparing just the state at the
// start and end of the frame would lose such a quick tap.
TEST(Keys, PressAndReleaseInOneFrameIsSeenAsBoth) {
  InputWorld w;
  w.input->queueKey("Delete", true);
  w.input->queueKey("Delete", false);
  w.frame();
  EXPECT_TRUE(w.input->keyPressed("Delete"));
  EXPECT_TRUE(w.input->keyReleased("Delete"));
  EXPECT_FALSE(w.input->keyHeld("Delete"));
}

TEST(KeyboardStick, WHeldPutsAFingerInTheStickZoneAboveCentreAndReleaseEndsIt) {
  InputWorld w;
  w.input->setVirtualStick(kStickZone);
  w.input->queueKey("W", true);
  w.frame();
  const Touch* t = w.touch(kStick);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Began);
  EXPECT_EQ(t->position, vec2(200, 200));  // lands on the knob first

  w.frame();
  t = w.touch(kStick);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  // Full deflection is half the zone's size: 200 + 100 = 300. That is exactly the upper edge of
  // the zone, so the next check also needs contains() to accept a point on that edge.
  EXPECT_EQ(t->position, vec2(200, 300));
  EXPECT_TRUE(kStickZone.contains(t->position));

  w.frame();
  EXPECT_EQ(w.touch(kStick)->phase, TouchPhase::Stationary);

  w.input->queueKey("W", false);
  w.frame();
  EXPECT_EQ(w.touch(kStick)->phase, TouchPhase::Ended);
  // An ended touch stays readable for one frame; after that the lookup gives null.
  w.frame();
  EXPECT_EQ(w.touch(kStick), nullptr);
}

TEST(KeyboardStick, DirectionsFollowTheHeldKeys) {
  struct Case {
    std::vector<const char*> keys;
    vec2 at;
  };
  // Each axis is worked out by itself. W and D together reach the corner (300, 300) with no
  // shortening of the diagonal, and W and S cancel, which leaves A's (100, 200).
  const Case cases[] = {
      {{"A"}, {100, 200}},      {{"S"}, {200, 100}},           {{"D"}, {300, 200}},
      {{"W", "D"}, {300, 300}}, {{"W", "S", "A"}, {100, 200}},
  };
  for (const Case& c : cases) {
    InputWorld w;
    w.input->setVirtualStick(kStickZone);
    for (const char* k : c.keys) w.input->queueKey(k, true);
    // The first frame lands the finger on the centre and the second moves it to the held
    // direction.
    w.frame(2);
    ASSERT_NE(w.touch(kStick), nullptr);
    EXPECT_EQ(w.touch(kStick)->position, c.at) << c.keys.size() << " keys, first " << c.keys[0];
  }
}

TEST(KeyboardStick, NoZoneNoFingerAndAnOwnedZoneLapsesWithItsOwner) {
  InputWorld w;
  w.input->queueKey("W", true);
  w.frame(2);
  EXPECT_EQ(w.touch(kStick), nullptr);

  Owner* owner = w.world.scene().createObject("Joystick")->addComponent<Owner>();
  // W is still down from before, so setting the zone is enough to bring the finger in without a
  // new press.
  w.input->setVirtualStick(kStickZone, owner);
  w.frame(2);
  ASSERT_NE(w.touch(kStick), nullptr);
  // The zone is not cleared by hand: disabling its owner has to end the finger by the next frame.
  owner->setEnabled(false);
  w.frame();
  EXPECT_EQ(w.touch(kStick)->phase, TouchPhase::Ended);
}

TEST(KeyboardStick, PressingTwiceQuicklyIsADoubleTap) {
  InputWorld w;
  w.input->setVirtualStick(kStickZone);
  w.input->queueKey("W", true);
  w.frame();
  w.input->queueKey("W", false);
  // One frame shows the finger ending and the next has it gone, so the second press is a fresh
  // landing that counts as tap two.
  w.frame(2);
  w.input->queueKey("W", true);
  w.frame();
  ASSERT_NE(w.touch(kStick), nullptr);
  EXPECT_EQ(w.touch(kStick)->tapCount, 2);
}

// Space is a thumb's double tap on the joystick: a finger lands on the centre with two taps and
// stays long enough for a physics step to see it; one already there lifts first, for as long.
TEST(KeyboardStick, SpaceDoubleTapsTheStickAndAHeldStickLiftsFirst) {
  for (bool walking : {false, true}) {
    InputWorld w;
    w.input->setVirtualStick(kStickZone);
    if (walking) w.input->queueKey("W", true);
    // Three frames take a walking finger through landing, moving and resting before Space arrives.
    // Without W there is no finger yet.
    w.frame(3);
    w.input->queueKey("Space", true);
    w.frame();
    if (walking) {
      ASSERT_NE(w.touch(kStick), nullptr);
      EXPECT_EQ(w.touch(kStick)->phase, TouchPhase::Ended) << "the walking finger lifts";
      double liftedFor = 0;
      while (!w.touch(kStick) || w.touch(kStick)->phase != TouchPhase::Began) {
        w.frame();
        liftedFor += InputWorld::kFrame;
        // Bounds the loop, so a finger that does not come back fails the test instead of hanging
        // it.
        ASSERT_LT(liftedFor, 1.0);
      }
      // liftedFor adds up whole frames from the lift to the new landing; the small tolerance
      // absorbs rounding in that sum.
      EXPECT_GE(liftedFor, KeyboardFingers::kJumpLift - 1e-6);
    } else {
      ASSERT_NE(w.touch(kStick), nullptr);
    }
    const Touch* landed = w.touch(kStick);
    EXPECT_EQ(landed->phase, TouchPhase::Began);
    EXPECT_EQ(landed->position, vec2(200, 200));
    EXPECT_EQ(landed->tapCount, 2);
    w.input->queueKey("Space", false);
    // The extra 0.05 s is three frames of margin past the hold. W is still down in the walking
    // case, so the stick must return to forward there.
    w.run(KeyboardFingers::kJumpHold + 0.05);
    if (walking) {
      ASSERT_NE(w.touch(kStick), nullptr);
      EXPECT_EQ(w.touch(kStick)->position, vec2(200, 300)) << "back to walking forward";
    } else {
      EXPECT_EQ(w.touch(kStick), nullptr) << "let go once the jump was held";
    }
  }
}

TEST(KeyboardStick, SpaceWithoutAJoystickDoesNothing) {
  InputWorld w;
  w.input->queueKey("Space", true);
  w.frame(10);
  EXPECT_EQ(w.input->touchCount(), 0);
}

TEST(KeyboardLook, ArrowSlidesTheLookFingerAtKeySpeed) {
  InputWorld w;
  w.input->setVirtualLookZone(kLookZone);
  w.input->queueKey("Right", true);
  w.frame();
  ASSERT_NE(w.touch(kLook), nullptr);
  EXPECT_EQ(w.touch(kLook)->phase, TouchPhase::Began);
  w.frame();
  const Touch* t = w.touch(kLook);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  // Speed is per second, so one frame moves the finger by a sixtieth of it.
  EXPECT_NEAR(t->deltaPosition.x, KeyboardFingers::kLookKeySpeed * InputWorld::kFrame, 1e-3);
  EXPECT_FLOAT_EQ(t->deltaPosition.y, 0.0f);
  w.input->queueKey("Right", false);
  w.frame();
  EXPECT_EQ(w.touch(kLook)->phase, TouchPhase::Ended);
}

TEST(KeyboardLook, LongSlideStaysInTheZoneAndKeepsReportingMovement) {
  InputWorld w;
  w.input->setVirtualLookZone(kLookZone);
  w.input->queueKey("Up", true);
  // The landing frame has no movement and is kept out of the loop, which expects the full delta in
  // each frame.
  w.frame();
  for (int i = 0; i < 300; ++i) {
    w.frame();
    const Touch* t = w.touch(kLook);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(kLookZone.contains(t->position)) << "frame " << i;
    // The zone leaves 360 pixels above its centre, while the key is held for 5 s. However the
    // finger is kept inside, a jump back must not show up in deltaPosition.
    ASSERT_NEAR(t->deltaPosition.y, KeyboardFingers::kLookKeySpeed * InputWorld::kFrame, 1e-3) << "frame " << i;
  }
}

TEST(KeyboardLook, RightMouseDragMovesTheLookFinger) {
  InputWorld w;
  w.input->setVirtualLookZone(kLookZone);
  w.input->setLookDrag(true);
  // The finger has to land first; the drag added afterwards then arrives unscaled as its delta.
  w.frame();
  w.input->addLookDrag({-12, 5});
  w.frame();
  const Touch* t = w.touch(kLook);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->deltaPosition, vec2(-12, 5));
  w.input->setLookDrag(false);
  w.frame();
  EXPECT_EQ(w.touch(kLook)->phase, TouchPhase::Ended);
}

TEST(InputSystem, ScreenDefaultsAndLevelTilt) {
  InputWorld w;
  EXPECT_EQ(screenSize(w.world), vec2(1280, 720));
  EXPECT_EQ(w.input->acceleration(), vec3(0, 0, -1));
  w.input->setScreenSize(1920, 1080);
  EXPECT_EQ(screenSize(w.world), vec2(1920, 1080));
  EXPECT_THROW(w.input->setScreenSize(0, 10), std::invalid_argument);
  // getTouch takes an index and throws when there is no such touch, whereas findTouch takes a
  // finger id and returns null.
  EXPECT_THROW(w.input->getTouch(0), std::out_of_range);
}

TEST(InputSystem, ReleaseAllLiftsKeysAndCancelsFingers) {
  InputWorld w;
  w.input->queueKey("E", true);
  w.input->fingerDown(0, {5, 5});
  w.frame();
  // Keys get a normal release edge, but fingers end as Canceled and not Ended, so a reader can
  // tell an interruption from a real lift.
  w.input->releaseAll();
  w.frame();
  EXPECT_FALSE(w.input->keyHeld("E"));
  EXPECT_TRUE(w.input->keyReleased("E"));
  EXPECT_EQ(w.touch(0)->phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
