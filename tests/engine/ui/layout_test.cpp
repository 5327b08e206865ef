/*
 * Checks how a widget's rect follows from its parent's rect, the canvas scale and the screen size,
 * with y growing upwards. The arithmetic of a single RectTransform comes first, then the canvas
 * scale, then chains of parents, and last widgets that have no canvas or a disabled one. Rects are
 * read straight after a change, with no frame in between, so they must not depend on one having
 * run.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

// The size is the span between the anchors plus sizeDelta times the scale. The pivot point sits at
// the same fraction of the anchor span, moved by the position times the scale.
TEST(RectTransformLayout, AnchorsPivotPositionAndSize) {
  const Rect parent{100, 50, 400, 200};
  struct Case {
    const char* name;
    vec2 anchorMin, anchorMax, pivot, position, size;
    float scale;
    Rect expected;
  };
  // In centred_box the anchor is the parent's centre (300, 150); half of 100 x 40 back from it
  // gives (250, 130). In stretched_with_margins the span is the whole 400 x 200, so a negative
  // size of -20, -10 leaves 380 x 190. In canvas_units_scale both offset and size double: 100 + 20
  // = 120 and 20 wide becomes 40.
  const Case cases[] = {
      {"centred_box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, 1, {250, 130, 100, 40}},
      {"bottom_left_corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 30}, 1, {110, 70, 30, 30}},
      {"top_right_pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 20}, 1, {445, 225, 50, 20}},
      {"stretched_with_margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, 1, {110, 55, 380, 190}},
      {"horizontal_band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, 1, {100, 160, 400, 30}},
      {"canvas_units_scale", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 10}, 2, {120, 70, 40, 20}},
  };
  for (const Case& c : cases) {
    UiWorld w;
    auto* rt = w.canvasObject->addComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    EXPECT_EQ(rt->layout(parent, c.scale), c.expected) << c.name;
  }
}

TEST(CanvasScale, ModesAndMatch) {
  UiWorld w;
  const vec2 screen{1600, 900};
  EXPECT_FLOAT_EQ(w.canvas->scaleFor(screen), 1.0f);
  w.canvas->scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(w.canvas->scaleFor(screen), 1.5f);
  w.canvas->scaleMode = "ScaleWithScreenSize";
  // Width asks for 1600 / 800 = 2 and height for 900 / 600 = 1.5. The scaleFactor of 1.5 set above
  // plays no part in this mode.
  w.canvas->referenceResolution = {800, 600};
  w.canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(w.canvas->scaleFor(screen), 2.0f);
  w.canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(w.canvas->scaleFor(screen), 1.5f);
  w.canvas->matchWidthOrHeight = 0.5f;
  // sqrt(2 * 1.5) is about 1.732; a plain average would give 1.75.
  EXPECT_FLOAT_EQ(w.canvas->scaleFor(screen), std::sqrt(3.0f));  // the geometric middle
}

TEST(CanvasScale, UnknownModeIsRejectedAtAwake) {
  UiWorld w;
  Object* o = w.world.scene().createObject("Bad");
  // Inactive first, so that awake waits until the bad mode has been set.
  o->setActive(false);
  o->addComponent<Canvas>()->scaleMode = "Stretch";
  auto errors = w.world.errorCount();
  o->setActive(true);  // awake runs now, and reports the bad mode
  EXPECT_EQ(w.world.errorCount(), errors + 1);
}

TEST(ScreenRect, NestedWidgetsFollowTheirParentsAndTheScreen) {
  UiWorld w;
  w.input->setScreenSize(1000, 500);
  Object* panel = w.world.scene().createObject("Panel", w.canvasObject);
  auto* panelRect = panel->addComponent<RectTransform>();
  // The right half of the screen at full height: x 500 to 1000 here.
  panelRect->anchorMin = {0.5f, 0};
  panelRect->anchorMax = {1, 1};
  panelRect->sizeDelta = {0, 0};
  Object* plain = w.world.scene().createObject("Group", panel);  // no layout: fills the panel
  auto* image = w.world.scene().createObject("Knob", plain)->addComponent<Image>();
  auto* knobRect = image->object().addComponent<RectTransform>();
  knobRect->anchorMin = knobRect->anchorMax = {0, 0};
  knobRect->pivot = {0, 0};
  knobRect->sizeDelta = {50, 50};
  knobRect->anchoredPosition = {10, 10};
  EXPECT_EQ(panelRect->screenRect(), (Rect{500, 0, 500, 500}));
  EXPECT_EQ(image->screenRect(), (Rect{510, 10, 50, 50}));

  w.input->setScreenSize(2000, 500);
  // The panel now starts at 1000, and the knob keeps its offset of 10 from that corner.
  EXPECT_EQ(image->screenRect(), (Rect{1010, 10, 50, 50}));

  // Places the pivot, here the bottom left corner, at a screen point. The result may lie outside
  // the parent: the panel starts 750 further right.
  knobRect->setScreenPosition({250, 250});
  EXPECT_EQ(image->screenRect(), (Rect{250, 250, 50, 50}));
}

TEST(ScreenRect, OffCanvasWidgetsHaveNoRectAndAreNotVisible) {
  UiWorld w;
  auto* loose = w.world.scene().createObject("Loose")->addComponent<Image>();
  EXPECT_FALSE(loose->onCanvas());
  EXPECT_FALSE(loose->visible());
  // Without a canvas above it the widget gets an empty rect, not an error.
  EXPECT_EQ(loose->screenRect(), Rect{});
  auto* shown = w.widget<Image>("Shown", {0, 0, 10, 10});
  EXPECT_TRUE(shown->visible());
  // The widget itself is unchanged; its canvas alone decides this.
  w.canvas->setEnabled(false);
  EXPECT_FALSE(shown->visible());
}

}  // namespace
}  // namespace engine
