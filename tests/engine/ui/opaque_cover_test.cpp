// Which covers hide the 3D view: only an opaque, flat-colour image over the whole screen.
#include "engine/ui/opaque_cover.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_world.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;

// The rows that expect false change one thing each from the first, covering row, so a failure
// points at the property that was misjudged. Rectangles are in pixels from the bottom left.
struct CoverCase {
  const char* what;
  Rect rect;
  Color color;
  bool sprite;
  bool button;
  bool expected;
};

class OpaqueCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(OpaqueCover, IsFoundOnlyWhenItHidesEverything) {
  const CoverCase& c = GetParam();
  engine::testing::UiWorld ui;
  // The rectangles are chosen against this size: {0, 20, 800, 580} reaches the top edge at 600 but
  // leaves the lowest 20 pixels open.
  ui.input->setScreenSize(800, 600);
  Image* image = ui.widget<Image>("Cover", c.rect);
  image->setColor(c.color);
  if (c.sprite) image->setSprite("blood");
  if (c.button) image->object().addComponent<engine::Button>();
  ui.frame();
  EXPECT_EQ(engine::opaqueCoverShown(ui.world), c.expected) << c.what;
  // No frame runs between switching the object off and asking again, so the answer has to come
  // from the current state of the world and not from something kept since the last frame.
  image->object().setActive(false);
  EXPECT_FALSE(engine::opaqueCoverShown(ui.world)) << c.what << ", switched off";
}

INSTANTIATE_TEST_SUITE_P(
    Covers, OpaqueCover,
    ::testing::Values(CoverCase{"black over the whole screen", {0, 0, 800, 600}, {0, 0, 0, 1}, false, false, true},
                      CoverCase{"larger than the screen", {-10, -10, 820, 620}, {0.2f, 0, 0, 1}, false, false, true},
                      CoverCase{"fading: not quite opaque", {0, 0, 800, 600}, {0, 0, 0, 0.98f}, false, false, false},
                      CoverCase{"a strip is left open", {0, 20, 800, 580}, {0, 0, 0, 1}, false, false, false},
                      CoverCase{"a sprite may have holes", {0, 0, 800, 600}, {0, 0, 0, 1}, true, false, false},
                      CoverCase{"a full-screen button", {0, 0, 800, 600}, {0, 0, 0, 1}, false, true, false}));

}  // namespace
