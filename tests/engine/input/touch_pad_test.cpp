/*
 * Checks the touch pad's zone and the axes it derives from finger movement. Fingers are queued on
 * the input system, a frame runs, and the pad then reports that frame's movement, so values go
 * back to zero when the finger rests. The last test closes the loop with the keyboard: the pad
 * offers its zone, and the look finger placed there moves the pad.
 */
#include "engine/input/touch_pad.h"

#include <gtest/gtest.h>

#include "input_world.h"

namespace engine {
namespace {

using testing::InputWorld;

struct PadWorld : InputWorld {
  TouchPad* pad = world.scene().createObject("LookPad")->addComponent<TouchPad>();
  // The pad takes part from its first frame on, so one runs before a test touches it.
  PadWorld() { frame(); }  // start the pad
};

TEST(TouchPad, DefaultZoneIsTheRightHalfOfTheScreen) {
  PadWorld w;
  EXPECT_EQ(w.pad->zone(), (Rect{640, 0, 640, 720}));
  w.pad->anchorMin = {0, 0};
  w.pad->offsetMin = {10, 20};
  w.pad->offsetMax = {-10, -20};
  // The upper anchor stays at the screen's top right corner, so the zone runs from (10, 20) to
  // (1270, 700), which is 1260 by 680.
  EXPECT_EQ(w.pad->zone(), (Rect{10, 20, 1260, 680}));
}

TEST(TouchPad, AxesAreTheFingerMovementSinceLastFrameInPadUnits) {
  PadWorld w;
  w.pad->scale = 0.5f;
  EXPECT_EQ(w.pad->getAxis("Horizontal"), 0.0f);

  w.input->fingerDown(1, {900, 300});
  w.frame();
  EXPECT_TRUE(w.pad->fingerDown());
  EXPECT_EQ(w.pad->axes(), vec2(0.0f));

  w.input->fingerMove(1, {920, 290});
  w.frame();
  // The finger moved by (20, -10), and the scale of 0.5 makes that (10, -5).
  EXPECT_FLOAT_EQ(w.pad->getAxis("Horizontal"), 10.0f);
  EXPECT_FLOAT_EQ(w.pad->getAxis("Vertical"), -5.0f);

  w.frame();  // the finger rests
  EXPECT_EQ(w.pad->axes(), vec2(0.0f));

  // Move and lift fall in one frame; the 4 pixels still count and give 2 after scaling.
  w.input->fingerMove(1, {924, 293});
  w.input->fingerUp(1, {924, 293});
  w.frame();  // the last movement comes with the lift
  EXPECT_FLOAT_EQ(w.pad->getAxis("Horizontal"), 2.0f);
  w.frame();
  EXPECT_FALSE(w.pad->fingerDown());
  EXPECT_EQ(w.pad->axes(), vec2(0.0f));
}

TEST(TouchPad, NormalizedAxesHaveUnitLength) {
  PadWorld w;
  w.pad->normalize = true;
  w.input->fingerDown(0, {700, 100});
  w.frame();
  w.input->fingerMove(0, {730, 140});
  w.frame();
  // The movement (30, 40) has length 50, so 30 / 50 = 0.6 and 40 / 50 = 0.8.
  EXPECT_FLOAT_EQ(w.pad->getAxis("Horizontal"), 0.6f);
  EXPECT_FLOAT_EQ(w.pad->getAxis("Vertical"), 0.8f);
}

TEST(TouchPad, IgnoresFingersThatLandedElsewhereAndMovementOutsideTheZone) {
  PadWorld w;
  w.input->fingerDown(0, {100, 100});  // the joystick's side
  w.frame();
  w.input->fingerMove(0, {700, 100});  // slides into the pad
  w.frame();
  // This step starts and ends inside the pad yet counts for nothing, because the landing place
  // decides whose finger it is.
  w.input->fingerMove(0, {750, 100});
  w.frame();
  EXPECT_EQ(w.pad->axes(), vec2(0.0f));

  w.input->fingerDown(1, {660, 100});
  w.frame();
  w.input->fingerMove(1, {600, 100});  // leaves the pad
  w.frame();
  EXPECT_EQ(w.pad->axes(), vec2(0.0f));
  w.input->fingerMove(1, {650, 100});  // and comes back
  w.frame();
  // The whole step from 600 to 650 counts, including the part left of the edge at 640; what
  // matters is that it ends inside.
  EXPECT_FLOAT_EQ(w.pad->getAxis("Horizontal"), 50.0f);
}

TEST(TouchPad, UnknownAxisThrows) {
  PadWorld w;
  EXPECT_THROW(w.pad->getAxis("Mouse X"), std::invalid_argument);
  EXPECT_THROW(w.pad->getAxis("horizontal"), std::invalid_argument);
}

TEST(TouchPad, OffersItsZoneToTheKeyboardLookWhileEnabled) {
  PadWorld w;
  ASSERT_TRUE(w.input->virtualLookZone());
  EXPECT_EQ(*w.input->virtualLookZone(), w.pad->zone());
  w.input->queueKey("Left", true);
  // The look finger lands in the first frame and slides left in the second.
  w.frame(2);
  EXPECT_LT(w.pad->getAxis("Horizontal"), 0.0f);
  w.pad->setEnabled(false);
  // No frame runs in between, so the zone has to go as soon as the pad is disabled.
  EXPECT_FALSE(w.input->virtualLookZone());
}

}  // namespace
}  // namespace engine
