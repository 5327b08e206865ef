/*
 * Tests the immediate-mode GUI, where a control exists only while it is called and reports input
 * through its return value. GuiProbe runs a test's lambda inside the onGUI pass, and the lambda
 * keeps results in the test's local variables. A test queues a touch, runs a frame so that the
 * lambda sees it, then checks those variables or the list of draw commands the pass left behind.
 */
#include "engine/ui/gui.h"

#include <functional>

#include <gtest/gtest.h>

#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

// Runs a callback in the immediate-mode pass, as a component's onGUI would.
struct GuiProbe : Component {
  COMPONENT_TYPE(GuiProbe)
  std::function<void(Gui&)> draw;
  void onGUI() override {
    // The callback is empty until a test sets it, and calling an empty std::function throws.
    if (draw) draw(Gui::of(world()));
  }
};

// Touch points are written in the pass's coordinates and flipped by screenPoint: y 120 from the
// top becomes touch y 600.
struct GuiWorld : UiWorld {
  GuiProbe* probe = world.scene().createObject("Menu")->addComponent<GuiProbe>();
  // Screen 1280 x 720: touches have y up, the pass has y down.
  static vec2 screenPoint(float guiX, float guiY) { return {guiX, 720.0f - guiY}; }
};

TEST(GuiSlider, DraggingTheThumbMovesTheValueWithTheFinger) {
  GuiWorld w;
  // The sensitivity slider on a 1280 x 720 screen: half sizes 640 x 360.
  const Rect r{640 * 0.69f, 360, 640 * 0.6073298f, 360 * 0.1024096f};
  const float thumb = 640 * 0.06f;
  float value = 150;
  // The slider takes the current value and returns the new one; keeping it between frames is the
  // caller's job.
  w.probe->draw = [&](Gui& gui) { value = gui.horizontalSlider(r, value, 10, 600, {.thumbWidth = thumb}); };
  w.frame();
  const float travel = r.width - thumb;
  // The value maps to the thumb's left edge: 150 is 140 / 590 of the range, about 83 pixels along
  // a travel of about 350, which puts the edge near x 524.7.
  const float thumbLeft = r.x + (150.0f - 10.0f) / 590.0f * travel;
  ASSERT_EQ(w.ui->gui().commands().size(), 2u);
  EXPECT_EQ(w.ui->gui().commands()[1].kind, GuiCommand::Kind::SliderThumb);
  EXPECT_NEAR(w.ui->gui().commands()[1].rect.x, thumbLeft, 1e-3);
  EXPECT_FLOAT_EQ(w.ui->gui().commands()[1].rect.width, thumb);

  // Grab the thumb 5 px from its left edge and drag a quarter of the travel to the right.
  w.input->fingerDown(0, GuiWorld::screenPoint(thumbLeft + 5, r.y + 10));
  w.frame();
  // The grip offset of 5 is kept. Centring the 38.4 wide thumb on the finger would shift it 14.2
  // to the left and drop the value by about 24.
  EXPECT_NEAR(value, 150, 1e-3);  // taking hold does not move it
  EXPECT_TRUE(w.ui->gui().commands()[1].pressed);
  w.input->fingerMove(0,
                      GuiWorld::screenPoint(thumbLeft + 5 + travel * 0.25f, r.y + 200));  // off the track: still held
  w.frame();
  // A quarter of the travel is a quarter of the range: 150 + 147.5 = 297.5.
  EXPECT_NEAR(value, 150 + 590 * 0.25f, 0.05);
  // Far past the right end: the value stops at the maximum.
  w.input->fingerMove(0, GuiWorld::screenPoint(5000, r.y));
  w.frame();
  EXPECT_FLOAT_EQ(value, 600);
  w.input->fingerUp(0, GuiWorld::screenPoint(5000, r.y));
  w.frame();
  // A finger that lands off the slider never takes hold of it, even when it then moves onto the
  // track.
  w.input->fingerDown(1, GuiWorld::screenPoint(r.x - 50, r.y + 10));  // beside the slider
  w.frame();
  w.input->fingerMove(1, GuiWorld::screenPoint(r.x, r.y + 10));
  w.frame();
  EXPECT_FLOAT_EQ(value, 600);
}

TEST(GuiSlider, TouchingTheTrackJumpsTheThumbsMiddleThere) {
  GuiWorld w;
  const Rect r{100, 100, 220, 20};
  float value = 0;
  w.probe->draw = [&](Gui& gui) { value = gui.horizontalSlider(r, value, 0, 1, {.thumbWidth = 20}); };
  w.frame();
  w.input->fingerDown(0, GuiWorld::screenPoint(210, 110));  // the thumb's middle at 210: left edge 200 of travel 200
  w.frame();
  // The left edge at 200 is 100 past the track's start, half of the travel of 220 - 20, hence 0.5.
  EXPECT_NEAR(value, 0.5f, 1e-5);
}

TEST(GuiButton, TrueOnceWhenTheFingerLiftsOverIt) {
  GuiWorld w;
  int clicks = 0;
  w.probe->draw = [&](Gui& gui) {
    if (gui.button({100, 100, 200, 60}, "Scene")) ++clicks;
  };
  w.frame();
  w.input->fingerDown(0, GuiWorld::screenPoint(150, 120));
  w.frame();
  EXPECT_TRUE(w.ui->gui().commands()[0].pressed);
  w.input->fingerUp(0, GuiWorld::screenPoint(150, 120));
  // Two frames more than the lift needs, so a button that kept returning true would count above 1.
  w.frame(3);
  EXPECT_EQ(clicks, 1);
  w.input->fingerDown(0, GuiWorld::screenPoint(150, 120));
  w.frame();
  w.input->fingerUp(0, GuiWorld::screenPoint(150, 500));  // lifted elsewhere
  w.frame();
  EXPECT_EQ(clicks, 1);
}

TEST(GuiLayout, ButtonsStackDownTheAreaAndTheLastPressedIsKnown) {
  GuiWorld w;
  const std::vector<std::string> labels{"House", "Menu", "End"};
  int selection = -1;
  w.probe->draw = [&](Gui& gui) {
    // The area gives the buttons their left edge, top and width. Its height of 60 does not clip
    // them: the second starts below the area's end at 390 and can still be pressed.
    gui.beginArea({440, 330, 400, 60});
    for (int i = 0; i < 3; ++i)
      if (gui.button(labels[std::size_t(i)], 60)) selection = i;
    gui.endArea();
  };
  w.frame();
  const auto& cmds = w.ui->gui().commands();
  ASSERT_EQ(cmds.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cmds[std::size_t(i)].rect, (Rect{440, 330 + i * (60 + Gui::kLayoutSpacing), 400, 60}));
    EXPECT_EQ(cmds[std::size_t(i)].text, labels[std::size_t(i)]);
  }
  // Takes 394 as the second button's top, one height of 60 plus a gap of 4; 30 more is its middle.
  w.input->fingerDown(0, GuiWorld::screenPoint(500, 330 + 64 + 30));
  w.frame();
  w.input->fingerUp(0, GuiWorld::screenPoint(500, 330 + 64 + 30));
  w.frame();
  EXPECT_EQ(selection, 1);
}

TEST(GuiDraw, CommandsAreThisFramesOnlyAndCarryFontAndColour) {
  GuiWorld w;
  bool drawBackground = true;
  w.probe->draw = [&](Gui& gui) {
    // Font and colour are state: they apply to the commands issued after them, so the texture
    // carries the font as well.
    gui.setFont({"dejavu"});
    gui.setColor({1, 0, 0, 1});
    if (drawBackground) gui.drawTexture({0, 0, 1280, 720}, {"background"});
    gui.label({10, 10, 300, 20}, "正在进入场景...");
  };
  w.frame();
  ASSERT_EQ(w.ui->gui().commands().size(), 2u);
  // Read only before the next frame, which replaces the commands.
  const GuiCommand& bg = w.ui->gui().commands()[0];
  EXPECT_EQ(bg.kind, GuiCommand::Kind::Texture);
  EXPECT_EQ(bg.texture.name, "background");
  EXPECT_EQ(bg.font.name, "dejavu");
  EXPECT_EQ(w.ui->gui().commands()[1].color, (Color{1, 0, 0, 1}));
  drawBackground = false;
  w.frame();
  ASSERT_EQ(w.ui->gui().commands().size(), 1u);
  EXPECT_EQ(w.ui->gui().commands()[0].kind, GuiCommand::Kind::Label);
}

TEST(GuiDraw, NoPassWithoutAWidgetSystem) {
  // A plain World has no widget system to own the pass, so of() throws instead of returning
  // something unusable.
  World bare;
  EXPECT_THROW(Gui::of(bare), std::logic_error);
}

}  // namespace
}  // namespace engine
