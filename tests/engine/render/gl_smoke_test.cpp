// Draws small scenes through the real GL backend and reads the pixels back. Needs a display
// (run under xvfb-run); without one every test here is skipped, and fails when CI is set.
#include "engine/render/light.h"
#include "tests/engine/render/gl_scene_fixture.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using gl_testing::expectNear;
using gl_testing::kHeight;
using gl_testing::kWidth;
using gl_testing::Rgb;

class GlSmoke : public gl_testing::GlScene {};

TEST_F(GlSmoke, DrawsTheShapeInFrontOfTheCameraOverTheClearColour) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  draw();
  ASSERT_EQ(w_, kWidth);
  expectNear(centre(), {255, 0, 0}, 2, "the box fills the middle");
  expectNear(at(2, 2), {0, 0, 255}, 2, "the corner shows the camera's clear colour");
}

TEST_F(GlSmoke, NothingBehindTheCameraAndNoCameraMeansBlack) {
  unlitBox("Behind", -5, {1, 0, 0, 1});
  draw();
  expectNear(centre(), {0, 0, 255}, 2, "a box behind the camera is not drawn");
  camera_->object().setActive(false);
  draw();
  expectNear(centre(), {0, 0, 0}, 2, "no camera: black");
}

TEST_F(GlSmoke, TransparentIsBlendedOverOpaqueWhateverTheCreationOrder) {
  unlitBox("Glass", 3, {1, 1, 1, 0.5f}, engine::kMobileTransparentVertexColorShader);
  unlitBox("WallBehind", 6, {1, 0, 0, 1});  // made later, still drawn first
  draw();
  expectNear(centre(), {255, 128, 128}, 4, "half white over red");
}

TEST_F(GlSmoke, ClosedFogShowsOnlyFogColour) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  render_->fog = {true, {0, 1, 0, 1}, 0, 0};
  draw();
  expectNear(centre(), {0, 255, 0}, 2, "fog end at 0 hides everything");
  render_->fog = {true, {0, 1, 0, 1}, 0, 10};
  draw();
  expectNear(centre(), {128, 128, 0}, 4, "halfway through the fog");
}

TEST_F(GlSmoke, LitSurfacesTakeThePointLight) {
  auto* wall = unlitBox("Wall", 5, {1, 1, 1, 1}, engine::kStandardShader);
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
  EXPECT_NEAR(float(lit.g) / float(lit.r), 0.5f, 0.05f) << "the light's colour";
  EXPECT_EQ(lit.b, 0);
  wall->setEnabled(false);
  draw();
  expectNear(centre(), {0, 0, 255}, 2, "a disabled renderer is not drawn");
}

TEST_F(GlSmoke, QualityLevelSetsTheSceneResolution) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  const std::pair<int, float> levels[] = {{0, 0.5f}, {1, 0.75f}, {2, 1.0f}};
  for (auto [level, scale] : levels) {
    render_->setQualityLevel(level);
    draw();
    EXPECT_EQ(renderer_->lastFrame().sceneWidth, int(float(kWidth) * scale + 0.5f)) << "level " << level;
    expectNear(centre(), {255, 0, 0}, 2, "stretched back to the whole window");
  }
}

TEST_F(GlSmoke, TheOverlayIsDrawnOverTheScene) {
  unlitBox("Red", 5, {1, 0, 0, 1});
  renderer_->setOverlayPainter([](engine::World&, ImDrawList* dl, ImFont* font, engine::vec2 size) {
    dl->AddRectFilled({0, 0}, {size.x / 2, size.y / 2}, IM_COL32(0, 255, 0, 255));  // the top-left quarter
    dl->AddText(font, 40, {size.x * 0.6f, size.y * 0.6f}, IM_COL32(255, 255, 255, 255), "锁 Locked");
  });
  draw();
  expectNear(at(w_ / 4, h_ / 4), {0, 255, 0}, 2, "the overlay's rectangle");
  expectNear(at(w_ / 2 + 8, h_ / 2 + 8), {255, 0, 0}, 2, "the scene beside it");
  int textPixels = 0;
  for (int y = h_ * 6 / 10; y < h_; ++y)
    for (int x = w_ * 6 / 10; x < w_; ++x)
      if (at(x, y).g > 200) ++textPixels;
  EXPECT_GT(textPixels, 50) << "white text was drawn";
}

}  // namespace
