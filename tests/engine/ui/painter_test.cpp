#include "engine/ui/widget_painter.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/icon_shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

struct Menu : Component {
  COMPONENT_TYPE(Menu)
  void onGUI() override { Gui::of(world()).button({10, 10, 100, 60}, "Go"); }
};

// A Dear ImGui context with the built-in font, and a fresh draw list each paint.
class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280, 720);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    font = io.Fonts->Fonts[0];
    ImGui::NewFrame();  // sets the full-screen clip rectangle text is clipped to
  }
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }

  ImDrawList& paint(const WidgetPainter& painter, vec2 screen = {1280, 720}) {
    list = std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData());
    list->_ResetForNewFrame();
    list->PushClipRectFullScreen();
    list->PushTextureID(ImGui::GetIO().Fonts->TexID);
    painter.paint(w.world, list.get(), font, screen);
    return *list;
  }
  // Bounds of the vertices from index `from` on.
  static ImVec4 bounds(const ImDrawList& dl, int from = 0) {
    ImVec4 b{1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = from; i < dl.VtxBuffer.Size; ++i) {
      const ImVec2& p = dl.VtxBuffer[i].pos;
      b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
    }
    return b;
  }

  UiWorld w;
  ImFont* font = nullptr;
  std::unique_ptr<ImDrawList> list;
  WidgetPainter painter;
};

TEST_F(PainterTest, AnImageIsAQuadFlippedToTopLeftPixels) {
  auto* image = w.widget<Image>("Knob", {100, 50, 200, 100});
  image->setColor({1, 0, 0, 0.5f});
  w.frame();
  ImDrawList& dl = paint(painter);
  ASSERT_EQ(dl.VtxBuffer.Size, 4);
  ImVec4 b = bounds(dl);
  EXPECT_FLOAT_EQ(b.x, 100);
  EXPECT_FLOAT_EQ(b.y, 720 - 150);
  EXPECT_FLOAT_EQ(b.z, 300);
  EXPECT_FLOAT_EQ(b.w, 720 - 50);
  EXPECT_EQ(dl.VtxBuffer[0].col, IM_COL32(255, 0, 0, 128));
}

TEST_F(PainterTest, HiddenOrTransparentImagesDrawNothing) {
  auto* off = w.widget<Image>("Off", {0, 0, 10, 10});
  auto* clear = w.widget<Image>("Clear", {0, 0, 10, 10});
  auto* loose = w.world.scene().createObject("NotOnCanvas")->addComponent<Image>();
  (void)loose;
  off->setEnabled(false);
  clear->setAlpha(0);
  w.frame();
  EXPECT_EQ(paint(painter).VtxBuffer.Size, 0);
}

TEST_F(PainterTest, FillDrawsThePartAndTheDrawListSizeStretchesTheLayout) {
  auto* bar = w.widget<Image>("Bar", {0, 0, 100, 40});
  bar->setFill(Image::Fill::Horizontal);
  bar->setFillAmount(0.25f);
  w.frame();
  ImVec4 b = bounds(paint(painter, {2560, 1440}));
  EXPECT_FLOAT_EQ(b.x, 0);
  EXPECT_FLOAT_EQ(b.z, 50);  // a quarter of 100, doubled
  EXPECT_FLOAT_EQ(b.y, 1440 - 80);
  EXPECT_FLOAT_EQ(b.w, 1440);
}

TEST_F(PainterTest, SpritesUseTheLookupAndFallBackToFlatColour) {
  auto* known = w.widget<Image>("Hand", {0, 0, 10, 10});
  known->setSprite("hand");
  auto* unknown = w.widget<Image>("Ring", {20, 0, 10, 10});
  unknown->setSprite("ring");
  w.frame();
  int handTexture = 0;
  painter.setSpriteLookup(
      [&](const std::string& name) -> ImTextureID { return name == "hand" ? &handTexture : nullptr; });
  ImDrawList& dl = paint(painter);
  EXPECT_EQ(dl.VtxBuffer.Size, 8);
  bool usesHand = std::any_of(dl.CmdBuffer.begin(), dl.CmdBuffer.end(),
                              [&](const ImDrawCmd& c) { return c.TextureId == &handTexture && c.ElemCount == 6; });
  EXPECT_TRUE(usesHand);
}

// An icon is a disc filling the square centred in the image's rectangle, with its glyph inside;
// an unknown name still draws the disc, so a typo shows as an empty button, not as nothing.
TEST_F(PainterTest, AnIconIsADiscWithItsGlyphInsideTheSquare) {
  auto* image = w.widget<Image>("Button", {1000, 100, 200, 150});
  image->setColor({0, 0, 0, 0.4f});
  w.frame();
  int discOnly = 0;
  for (const char* icon :
       {"no such icon", "hand", "drop", "crouch", "stand", "pause", "hide", "unhide", "aim", "spray", "remote"}) {
    image->icon = icon;
    ImDrawList& dl = paint(painter);
    ImVec4 b = bounds(dl);
    EXPECT_NEAR(b.x, 1025, 1.5) << icon;  // a 150 disc in the middle of the 200 wide rectangle
    EXPECT_NEAR(b.z, 1175, 1.5) << icon;
    EXPECT_NEAR(b.y, 720 - 250, 1.5) << icon;
    EXPECT_NEAR(b.w, 720 - 100, 1.5) << icon;
    if (!knownIcon(icon))
      discOnly = dl.VtxBuffer.Size;
    else
      EXPECT_GT(dl.VtxBuffer.Size, discOnly) << icon << " draws its glyph";
  }
}

// Keyboard and mouse: the touch-only pictures are not drawn, and icon buttons wear their key.
TEST_F(PainterTest, OnKeyboardTheJoystickHidesAndButtonsShowTheirKey) {
  auto* knob = w.widget<Image>("Knob", {100, 100, 110, 110});
  knob->touchOnly = true;
  auto* hand = w.widget<Image>("Hand", {1000, 100, 150, 150});
  hand->icon = "hand";
  hand->object().addComponent<Button>()->key = "hand";
  w.frame();
  auto drawnLeftOf = [&](float x) {
    const ImDrawList& dl = paint(painter);
    int n = 0;
    for (int i = 0; i < dl.VtxBuffer.Size; ++i) n += dl.VtxBuffer[i].pos.x < x;
    return n;
  };
  const int touchHand = paint(painter).VtxBuffer.Size;
  EXPECT_GT(drawnLeftOf(300), 0) << "the knob shows for touch";
  w.input->noteDevice(InputSystem::Device::KeyboardMouse);
  EXPECT_EQ(drawnLeftOf(300), 0) << "no knob on keyboard";
  // Without the knob's quad, what is left is the hand and, now, its key cap.
  EXPECT_GT(paint(painter).VtxBuffer.Size, touchHand - 4) << "the hand wears its key cap";
  w.input->noteDevice(InputSystem::Device::Touch);
  EXPECT_GT(drawnLeftOf(300), 0) << "the first touch brings it back";
}

TEST_F(PainterTest, TextAndImmediateModeCommandsAreDrawn) {
  auto* label = w.widget<Text>("Title", {100, 100, 300, 40});
  label->text = "Day 1";
  label->fontSize = 20;
  w.frame();
  ImDrawList& dl = paint(painter);
  EXPECT_EQ(dl.VtxBuffer.Size, 5 * 4 - 4);  // four glyph quads, the space draws nothing
  ImVec4 b = bounds(dl);
  EXPECT_GE(b.x, 100);
  EXPECT_GE(b.y, 720 - 140);  // upper left: hangs from the top of its rectangle
  EXPECT_LE(b.w, 720 - 100);

  w.world.scene().createObject("Menu")->addComponent<Menu>();
  w.frame();
  int before = paint(painter).VtxBuffer.Size;
  EXPECT_GT(before, 16);  // the title plus a button box, its outline and its label
}

TEST(TextLayout, WrapsAtSpacesAlignsAndBreaksRunsWithoutSpaces) {
  ImGui::CreateContext();
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  const ImFont& font = *atlas.Fonts[0];
  const float size = font.FontSize;
  const float glyph = font.CalcTextSizeA(size, 1e9f, 0, "a").x;

  auto lines = layoutText(font, size, "aaa bbb ccc", {0, 0}, {glyph * 7.5f, 100}, {0.5f, 1.0f});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "aaa bbb");
  EXPECT_EQ(lines[1].text, "ccc");
  EXPECT_FLOAT_EQ(lines[1].position.x, (glyph * 7.5f - glyph * 3) / 2);
  EXPECT_FLOAT_EQ(lines[1].position.y, size);

  auto bottom = layoutText(font, size, "one\ntwo", {10, 20}, {300, 100}, {1.0f, 0.0f});
  ASSERT_EQ(bottom.size(), 2u);
  EXPECT_FLOAT_EQ(bottom[1].position.y, 20 + 100 - size);
  EXPECT_FLOAT_EQ(bottom[0].position.x, 10 + 300 - glyph * 3);

  const std::string chinese = "正在进入场景正在进入场景";
  auto broken = layoutText(font, size, chinese, {0, 0}, {40, 200}, {0, 1});
  EXPECT_GT(broken.size(), 1u);
  std::string joined;
  for (auto& l : broken) {
    EXPECT_FALSE(l.text.empty());
    joined += l.text;
  }
  EXPECT_EQ(joined, chinese);  // broken between characters, never inside one
  ImGui::DestroyContext();
}

}  // namespace
}  // namespace engine
