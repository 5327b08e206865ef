/*
 * Checks two things about cameras: where a world point lands in the viewport, and which camera the
 * RenderSystem picks for display. Viewport points run from 0 at the left and bottom edges to 1 at
 * the right and top, with the depth along the view direction in z. Expected values come from
 * trigonometry in some tests and from the camera's own view and projection matrices in another.
 * Each test or table case that needs a fresh scene builds its own TestWorld, since any camera left
 * over could win the display.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::Camera;
using engine::vec3;
using engine::vec4;

constexpr float kAspect = 16.0f / 9.0f;
// Tangent of half a 60 degree vertical field of view, which the tests using it expect of a new
// camera. At depth 10 the top edge is 10 * 0.577 = 5.77 up, and the side edges are kAspect times
// as far out.
const float kTan30 = std::tan(glm::radians(30.0f));

struct ViewportCase {
  const char* what;
  vec3 point;
  vec3 expected;
};

// An untouched camera sits at the origin and looks along +z, so a point's z is its depth, negative
// when it is behind.
TEST(CameraViewport, KnownPointsFromACameraAtTheOrigin) {
  testing_support::TestWorld tw;
  Camera* cam = tw.add<Camera>("Cam");
  const ViewportCase cases[] = {
      {"centre", {0, 0, 10}, {0.5f, 0.5f, 10}},
      {"top edge", {0, 10 * kTan30, 10}, {0.5f, 1, 10}},
      {"bottom edge", {0, -10 * kTan30, 10}, {0.5f, 0, 10}},
      {"right edge", {10 * kTan30 * kAspect, 0, 10}, {1, 0.5f, 10}},
      {"left edge", {-10 * kTan30 * kAspect, 0, 10}, {0, 0.5f, 10}},
      {"straight behind", {0, 0, -5}, {0.5f, 0.5f, -5}},
      // Behind the camera projection mirrors the point: a point to the right lands on the left.
      {"behind, to the right", {5 * kTan30 * kAspect, 0, -5}, {0, 0.5f, -5}},
  };
  for (const auto& c : cases) {
    vec3 vp = cam->worldToViewportPoint(c.point, kAspect);
    EXPECT_NEAR(vp.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(vp.y, c.expected.y, 1e-4f) << c.what;
    EXPECT_NEAR(vp.z, c.expected.z, 1e-4f) << c.what;
  }
}

TEST(CameraViewport, FollowsThePoseAndWorksWhileNotShown) {
  testing_support::TestWorld tw;
  Camera* shown = tw.add<Camera>("Shown");
  // Above the other camera's untouched depth, so this one is displayed and the projections below
  // are asked of a camera that is not.
  shown->depth = 5;
  Camera* eye = tw.add<Camera>("Eye");
  eye->transform().setPosition({1, 2, 3});
  eye->transform().setEulerAngles({0, 90, 0});  // now looks along +x, its right is -z
  tw.frames(1);
  ASSERT_EQ(tw.world().system<engine::RenderSystem>()->displayedCamera(tw.scene()), shown);

  // The eye stands at (1, 2, 3) and looks along +x, so this point is 5 m straight ahead and lands
  // in the centre.
  vec3 ahead = eye->worldToViewportPoint({6, 2, 3}, kAspect);
  EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
  EXPECT_NEAR(ahead.y, 0.5f, 1e-4f);
  EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
  vec3 toItsRight = eye->worldToViewportPoint(
      eye->transform().position() + 5.0f * eye->transform().forward() + eye->transform().right(), kAspect);
  EXPECT_GT(toItsRight.x, 0.5f);
  vec3 above = eye->worldToViewportPoint({6, 3, 3}, kAspect);
  EXPECT_GT(above.y, 0.5f);

  // Switched off, it still answers.
  eye->setEnabled(false);
  EXPECT_NEAR(eye->worldToViewportPoint({6, 2, 3}, kAspect).z, 5.0f, 1e-4f);
}

TEST(CameraViewport, AgreesWithTheMatricesTheRendererUses) {
  testing_support::TestWorld tw;
  Camera* cam = tw.add<Camera>("Cam");
  cam->fieldOfView = 45;
  cam->transform().setPosition({-2, 1.5f, 4});
  cam->transform().setEulerAngles({20, -35, 0});
  // The last point is only half a metre from the camera, at a view depth of about 0.38, so small
  // divisors are compared too.
  const vec3 points[] = {{0, 0, 8}, {-3, 2, 9}, {1, -1, 6}, {-2, 1.5f, 4.5f}};
  for (vec3 p : points) {
    vec4 clip = cam->projectionMatrix(kAspect) * cam->viewMatrix() * vec4(p, 1);
    vec3 vp = cam->worldToViewportPoint(p, kAspect);
    EXPECT_GT(clip.w, 0) << "in front of the camera on both paths";
    // Dividing by w gives -1 to 1 across the view; halving and adding 0.5 turns that into 0 to 1.
    EXPECT_NEAR(vp.x, 0.5f + 0.5f * clip.x / clip.w, 1e-4f);
    EXPECT_NEAR(vp.y, 0.5f + 0.5f * clip.y / clip.w, 1e-4f);
    EXPECT_NEAR(vp.z, clip.w, 1e-4f) << "GL's w is the view depth";
  }
}

TEST(CameraViewport, UsesTheViewportAspectTheFrontEndReports) {
  testing_support::TestWorld tw;
  Camera* cam = tw.add<Camera>("Cam");
  tw.world().system<engine::RenderSystem>()->setViewportSize(800, 800);
  // Without an aspect argument the call uses the reported 800 by 800, an aspect of 1, and the
  // point lies on the right edge. At 16:9 it would land at about 0.78.
  EXPECT_NEAR(cam->worldToViewportPoint({10 * kTan30, 0, 10}).x, 1.0f, 1e-4f);
}

struct CameraSetup {
  float depth;
  bool objectActive;
  bool enabled;
};
struct DisplayCase {
  const char* what;
  std::vector<CameraSetup> cameras;
  int expected;  // index into cameras, -1 for none
};

TEST(DisplayedCamera, IsTheActiveOneWithTheHighestDepth) {
  const DisplayCase cases[] = {
      {"single", {{0, true, true}}, 0},
      {"highest depth wins", {{1, true, true}, {3, true, true}, {2, true, true}}, 1},
      {"inactive object skipped", {{1, true, true}, {3, false, true}}, 0},
      {"disabled camera skipped", {{1, true, true}, {3, true, false}}, 0},
      {"equal depth: the newest", {{2, true, true}, {2, true, true}}, 1},
      {"none active", {{0, false, true}, {0, true, false}}, -1},
  };
  for (const auto& c : cases) {
    testing_support::TestWorld tw;
    std::vector<Camera*> made;
    for (const auto& s : c.cameras) {
      // Cameras are created in table order, so in the equal depth case index 1 is the newest.
      Camera* cam = tw.add<Camera>("Cam" + std::to_string(made.size()));
      cam->depth = s.depth;
      cam->setEnabled(s.enabled);
      cam->object().setActive(s.objectActive);
      made.push_back(cam);
    }
    Camera* shown = tw.world().system<engine::RenderSystem>()->displayedCamera(tw.scene());
    EXPECT_EQ(shown, c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)]) << c.what;
  }
}

TEST(DisplayedCamera, SwitchesWithActivation) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<engine::RenderSystem>();
  Camera* room = tw.add<Camera>("RoomCam");
  Camera* cut = tw.add<Camera>("CutCam");
  // Both cameras have the same untouched depth and this one is newer, so left active it would win
  // the tie over the room camera.
  cut->object().setActive(false);
  EXPECT_EQ(render->displayedCamera(tw.scene()), room);
  room->object().setActive(false);
  cut->object().setActive(true);
  // No frame runs between the switch and this call, so the choice has to reflect activation at
  // once.
  EXPECT_EQ(render->displayedCamera(tw.scene()), cut);
}

}  // namespace
