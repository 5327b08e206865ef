// Draws small scenes through the real GL backend and reads the pixels back. Needs a display
// (run under xvfb-run); without one every test here is skipped, and fails when CI is set.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/color_space.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/gl_scene_fixture.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using gl_testing::expectNear;
using gl_testing::kHeight;
using gl_testing::kWidth;
using gl_testing::Rgb;

// The window and the renderer are static in the base and shared by the tests here, while the
// world, its camera and its render settings are made anew for each one. A test may therefore leave
// fog, quality or post settings changed, but what it sets on the renderer itself stays until it is
// taken off, as the base's TearDown does for the overlay painter.
class GlSmoke : public gl_testing::GlScene {};

TEST_F(GlSmoke, DrawsTheShapeInFrontOfTheCameraOverTheClearColour) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  draw();
  ASSERT_EQ(w_, kWidth);
  expectNear(centre(), {255, 0, 0}, 2, "the box fills the middle");
  expectNear(at(2, 2), {0, 0, 255}, 2, "the corner shows the camera's clear colour");
}

// The fixture clears to blue, so the two empty views can be told apart: blue means a camera drew
// and found nothing in front of it, black means no camera drew.
TEST_F(GlSmoke, NothingBehindTheCameraAndNoCameraMeansBlack) {
  unlitBox("Behind", -5, {1, 0, 0, 1});
  draw();
  expectNear(centre(), {0, 0, 255}, 2, "a box behind the camera is not drawn");
  camera_->object().setActive(false);
  draw();
  expectNear(centre(), {0, 0, 0}, 2, "no camera: black");
}

TEST_F(GlSmoke, TransparentIsBlendedOverOpaqueWhateverTheCreationOrder) {
  // The glass is nearer (z 3 against 6) but made first, so drawing in creation order would blend
  // it with the blue clear colour before any red was there.
  unlitBox("Glass", 3, {1, 1, 1, 0.5f}, engine::kMobileTransparentVertexColorShader);
  unlitBox("WallBehind", 6, {1, 0, 0, 1});  // made later, still drawn first
  draw();
  // Blended as the view stores light, as its square root (which goes out as it is): half of
  // white's 1 over red's 0.
  expectNear(centre(), {255, 128, 128}, 4, "half white over red");
}

TEST_F(GlSmoke, ClosedFogShowsOnlyFogColour) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  // Start and end are both 0, a fog range without width, and the box some 5 units away must still
  // come out as pure fog.
  render_->fog = {true, {0, 1, 0, 1}, 0, 0};
  draw();
  expectNear(centre(), {0, 255, 0}, 2, "fog end at 0 hides everything");
  // The box's front face is at 5 - 0.1 = 4.9, so 4.9 / 10 puts it about halfway. Half of full
  // light goes out as sqrt(0.5) * 255, about 180, in red and green alike.
  render_->fog = {true, {0, 1, 0, 1}, 0, 10};
  draw();
  // Mixed in linear light, half and half, and shown as its square root.
  expectNear(centre(), {180, 180, 0}, 4, "halfway through the fog");
}

TEST_F(GlSmoke, LitSurfacesTakeThePointLight) {
  auto* wall = unlitBox("Wall", 5, {1, 1, 1, 1}, engine::kStandardShader);
  // Sky and ground ambient both go to black, so that whatever brightness appears later comes from
  // the lamp alone.
  render_->ambientColor = render_->ambientGroundColor = {0, 0, 0, 1};
  draw();
  expectNear(centre(), {0, 0, 0}, 2, "no light, no ambient: black");
  auto* lamp = tw_.add<engine::Light>("Lamp");
  lamp->transform().setPosition({0, 0, 3});
  lamp->color = {1, 0.5f, 0, 1};
  lamp->range = 10;
  draw();
  Rgb lit = centre();
  EXPECT_GT(lit.r, 100);
  // The lamp's green is half its red in linear light, but the bytes read back are encoded: as a
  // square root, a half shows as about 0.7. Both channels are decoded before they are divided; the
  // ratio of the raw bytes would miss 0.5 by far.
  EXPECT_NEAR(engine::linearFromSrgb(float(lit.g) / 255) / engine::linearFromSrgb(float(lit.r) / 255), 0.5f, 0.05f)
      << "the light's colour";
  EXPECT_EQ(lit.b, 0);
  wall->setEnabled(false);
  draw();
  expectNear(centre(), {0, 0, 255}, 2, "a disabled renderer is not drawn");
}

TEST_F(GlSmoke, QualityLevelSetsTheSceneResolution) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  const std::pair<int, float> levels[] = {{0, 0.5f}, {1, 0.5f}, {2, 1.0f}};
  for (auto [level, scale] : levels) {
    render_->setQualityLevel(level);
    draw();
    // The added 0.5 rounds to the nearest pixel: 320 * 0.5 gives 160 for levels 0 and 1, and level
    // 2 keeps 320.
    EXPECT_EQ(renderer_->lastFrame().sceneWidth, int(float(kWidth) * scale + 0.5f)) << "level " << level;
    expectNear(centre(), {255, 0, 0}, 2, "stretched back to the whole window");
  }
}

TEST_F(GlSmoke, HalfSizeIsStretchedPixelByPixel) {
  // A box edge crosses the row: filtered, its neighbours would blend into in-between colours.
  auto* box = unlitBox("Red", 5, {1, 0, 0, 1});
  box->transform().setPosition({0.37f, 0, 5});
  render_->setQualityLevel(0);
  draw();
  // The loop below takes columns in twos, which only matches the scene's pixels if the scene is
  // exactly half as wide as the window: 160 * 2 = 320.
  ASSERT_EQ(renderer_->lastFrame().sceneWidth * 2, w_);
  int edges = 0;
  for (int x = 0; x + 1 < w_; x += 2) {
    Rgb a = at(x, h_ / 2), b = at(x + 1, h_ / 2);
    EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "columns " << x << " and " << x + 1 << " are one pixel";
    // Compares a pair's first column with the last column of the pair before it, the only place
    // where a change is allowed. At x = 0 the clamp compares the column with itself, which counts
    // no edge.
    if (at(x, h_ / 2).r != at(std::max(x - 1, 0), h_ / 2).r) ++edges;
  }
  // On a row of one flat colour every pair would match, filtered or not, so the test means
  // something only if an edge was crossed.
  EXPECT_GT(edges, 0) << "the row crosses the box's edge";
}

TEST_F(GlSmoke, TheOverlayIsDrawnOverTheScene) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  // The size handed to the painter is in window pixels from the top left: at 320 by 180 the
  // rectangle ends at (160, 90) and the text starts at (192, 108). The samples below sit in the
  // rectangle's middle, (80, 45), and just past its corner, (168, 98).
  renderer_->setOverlayPainter([](engine::World&, ImDrawList* dl, ImFont* font, engine::vec2 size) {
    dl->AddRectFilled({0, 0}, {size.x / 2, size.y / 2}, IM_COL32(0, 255, 0, 255));  // the top-left quarter
    dl->AddText(font, 40, {size.x * 0.6f, size.y * 0.6f}, IM_COL32(255, 255, 255, 255), "锁 Locked");
  });
  draw();
  expectNear(at(w_ / 4, h_ / 4), {0, 255, 0}, 2, "the overlay's rectangle");
  expectNear(at(w_ / 2 + 8, h_ / 2 + 8), {255, 0, 0}, 2, "the scene beside it");
  // Neither the red box nor the blue clear colour has any green, and the green rectangle ends
  // before this region, so a high green value here can only come from the white text.
  int textPixels = 0;
  for (int y = h_ * 6 / 10; y < h_; ++y)
    for (int x = w_ * 6 / 10; x < w_; ++x)
      if (at(x, y).g > 200) ++textPixels;
  EXPECT_GT(textPixels, 50) << "white text was drawn";
}

TEST_F(GlSmoke, MergedFixedGeometryLooksTheSameAsSingleDraws) {
  // All three in one cell of merging space (x from 0 to 10), the camera in front of the middle.
  camera_->transform().setPosition({1.0f, 0, 0});
  const std::pair<float, Color> pieces[] = {
      {0.2f, {0.9f, 0.2f, 0.1f, 1}}, {1.0f, {0.2f, 0.7f, 0.3f, 1}}, {1.8f, {0.3f, 0.3f, 0.9f, 1}}};
  for (auto [x, color] : pieces) {
    auto* r = tw_.add<MeshRenderer>("Piece");
    r->transform().setPosition({x, 0, 4});
    r->transform().setLocalScale({0.7f, 1.5f, 0.7f});
    r->material().color = color;
  }
  auto* lamp = tw_.add<engine::Light>("Lamp");
  lamp->transform().setPosition({0, 1, 2});
  lamp->range = 8;
  render_->mergeStaticGeometry = false;
  draw();
  // A copy is needed, because the next draw overwrites the pixels.
  auto single = pixels_;
  render_->mergeStaticGeometry = true;
  draw();
  // Checked before the pictures are compared: if merging had not happened, two runs of single
  // draws would match and prove nothing.
  ASSERT_EQ(renderer_->lastFrame().drawItems, 1) << "the three pieces are one draw";
  int worst = 0;
  for (std::size_t i = 0; i < pixels_.size(); ++i) worst = std::max(worst, std::abs(int(pixels_[i]) - int(single[i])));
  EXPECT_LE(worst, 2) << "merged and single draws give the same picture";
}

TEST_F(GlSmoke, APatternedWallShowsDetailAroundItsColour) {
  auto* wall = unlitBox("Wall", 3, {0.6f, 0.5f, 0.4f, 1});
  wall->transform().setLocalScale({6, 4, 0.2f});
  // Mean and standard deviation of green over the middle half of the picture in each direction,
  // taken as the root of the mean square less the squared mean. On a flat picture rounding can
  // push that difference slightly below zero, hence the clamp before the root.
  auto spread = [this] {
    double sum = 0, squares = 0;
    int n = 0;
    for (int y = h_ / 4; y < h_ * 3 / 4; ++y)
      for (int x = w_ / 4; x < w_ * 3 / 4; ++x) {
        double g = at(x, y).g;
        sum += g;
        squares += g * g;
        ++n;
      }
    double mean = sum / n;
    return std::pair{mean, std::sqrt(std::max(0.0, squares / n - mean * mean))};
  };
  draw();
  auto [plainMean, plainSpread] = spread();
  EXPECT_LT(plainSpread, 0.5) << "no pattern: one flat colour";
  for (const auto& [pattern, name] : engine::kSurfacePatternNames) {
    if (pattern == engine::SurfacePattern::None) continue;
    wall->material().pattern = pattern;
    draw();
    auto [mean, patternSpread] = spread();
    EXPECT_GT(patternSpread, 1.0) << name << " shows detail";
    // Detail has to vary around the wall's colour, not shift it: a pattern that only darkened the
    // wall would pass the spread check but fail this one.
    EXPECT_NEAR(mean, plainMean, 30.0) << name << " keeps the wall's colour on the whole";
  }
  // The wall still carries the last pattern set in the loop, so a flat picture here comes from the
  // quality level and not from a plain material.
  render_->setQualityLevel(0);
  draw();
  EXPECT_LT(spread().second, 0.5) << "the fast level draws no patterns";
}

TEST_F(GlSmoke, AnOpaqueCoverOverTheWholeScreenSkipsTheView) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  auto* canvasObject = tw_.create("Canvas");
  canvasObject->addComponent<engine::Canvas>();
  auto* coverObject = tw_.create("BlackScreen", canvasObject);
  auto* rect = coverObject->addComponent<engine::RectTransform>();
  // Anchors at the parent's opposite corners with no extra size stretch the cover over the whole
  // canvas, whatever its size.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* cover = coverObject->addComponent<engine::Image>();
  cover->setColor({0, 0, 0, 1});
  draw();
  EXPECT_TRUE(renderer_->lastFrame().sceneHidden);
  EXPECT_EQ(renderer_->lastFrame().drawItems, 0);
  // Only the alpha changes, so the skip has to be decided again for each frame from how opaque the
  // cover is now.
  cover->setAlpha(0.5f);  // fading out: the view shows through again
  draw();
  EXPECT_FALSE(renderer_->lastFrame().sceneHidden);
  EXPECT_GT(renderer_->lastFrame().drawItems, 0);
}

TEST_F(GlSmoke, ThePostPassDarkensTheCornersAndItsGrainFollowsTheFrame) {
  // The wall is made large enough to fill the corners too. Otherwise the corner would show the
  // blue clear colour, whose green is 0, and the vignette check would pass without a vignette.
  unlitBox("Grey", 2, {0.5f, 0.5f, 0.5f, 1})->transform().setLocalScale({20, 20, 0.2f});
  render_->post = engine::PostSettings{};
  draw();
  auto first = pixels_;
  draw();
  EXPECT_EQ(pixels_, first) << "the same frame number gives the same grain";
  EXPECT_LT(at(1, 1).g + 20, centre().g) << "vignette";
  // Drawing does not advance the world's frame number, which is why the first two pictures are
  // equal; running a frame does.
  tw_.world().runFrames(1, 1.0f / 60);
  draw();
  EXPECT_NE(pixels_, first) << "the grain moves from frame to frame";
}

}  // namespace
