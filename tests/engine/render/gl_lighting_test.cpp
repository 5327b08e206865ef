// Light through the real GL backend: walls and rooms stop it, the camera's room keeps its lamp
// at the lowest quality, a box on the floor throws a shadow.
#include <string>

#include "engine/render/light.h"
#include "tests/engine/render/gl_scene_fixture.h"

namespace {

using engine::Color;
using engine::MeshRenderer;
using engine::vec3;
using gl_testing::Rgb;

class GlLighting : public gl_testing::GlScene {
 protected:
  void SetUp() override {
    GlScene::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    render_->ambientColor = render_->ambientGroundColor = {0, 0, 0, 1};
    camera_->clearColor = {0, 0, 0, 1};
    camera_->farClipPlane = 60;
  }
  MeshRenderer* litBox(const std::string& name, vec3 at, vec3 size, Color c = {1, 1, 1, 1}) {
    auto* r = tw_.add<MeshRenderer>(name);
    r->transform().setPosition(at);
    r->transform().setLocalScale(size);
    r->material().setShader(engine::findShader(engine::kStandardShader));
    r->material().color = c;
    return r;
  }
  engine::Light* lamp(const std::string& name, vec3 at, float intensity, float range, Color c = {1, 1, 1, 1}) {
    auto* l = tw_.add<engine::Light>(name);
    l->transform().setPosition(at);
    l->intensity = intensity;
    l->range = range;
    l->color = c;
    return l;
  }
  // The pixel where a world point shows.
  Rgb seen(vec3 world) const {
    vec3 v = camera_->worldToViewportPoint(world, float(w_) / float(h_));
    if (v.z <= 0 || v.x < 0 || v.x >= 1 || v.y <= 0 || v.y > 1) {
      ADD_FAILURE() << "the point " << world.x << ", " << world.y << ", " << world.z << " is out of view";
      return {-1, -1, -1};
    }
    return at(int(v.x * float(w_)), int((1.0f - v.y) * float(h_)));
  }
  static int sum(Rgb c) { return c.r + c.g + c.b; }
};

// The camera's room is x < 2; the lamp stands in the next one, x > 2, on the camera's side of
// the far wall, which is wide enough to run through both rooms.
struct WallCase {
  const char* what;
  bool divider;  // the wall between the rooms
  bool rooms;    // the scene lists the two rooms
  bool lit;      // the far wall in front of the camera
};

TEST_F(GlLighting, ALampBehindAWallDoesNotLightTheSurfaceInFrontOfTheCamera) {
  const WallCase cases[] = {
      {"nothing between: the lamp reaches the far wall", false, false, true},
      {"the dividing wall's shadow stops it", true, false, false},
      {"the rooms stop it", true, true, false},
      {"the rooms stop it even where no wall was drawn", false, true, false},
  };
  litBox("FarWall", {0, 0, 5}, {12, 6, 0.2f});
  auto* divider = litBox("Divider", {2, 0, 2.5f}, {0.2f, 6, 5});
  lamp("NextRoomLamp", {4, 0, 3.5f}, 1.0f, 10);
  for (const auto& c : cases) {
    divider->setEnabled(c.divider);
    render_->lightRooms.clear();
    if (c.rooms) render_->lightRooms = {{"Here", {-6, -3, -1}, {2, 3, 5.2f}}, {"NextRoom", {2, -3, -1}, {10, 3, 5.2f}}};
    draw();
    Rgb front = seen({0, 0, 4.9f});
    if (c.lit)
      EXPECT_GT(front.r, 30) << c.what;
    else
      gl_testing::expectNear(front, {0, 0, 0}, 3, c.what);
  }
}

TEST_F(GlLighting, TheCameraRoomsLampKeepsTheOneSlotAtQualityZero) {
  render_->setQualityLevel(0);
  render_->lightRooms = {{"Here", {-6, -3, -1}, {2, 3, 5.2f}}, {"NextRoom", {2, -3, -1}, {10, 3, 5.2f}}};
  // One wall across both rooms; the next room's lamp is far brighter where it stands.
  litBox("FarWall", {0, 0, 5}, {12, 6, 0.2f});
  auto* crate = litBox("NextRoomCrate", {2.8f, -1, 4}, {0.8f, 0.8f, 0.8f});
  lamp("HereLamp", {-1, 0, 2}, 0.6f, 8, {1, 0, 0, 1});
  lamp("NextRoomLamp", {3, 0, 3}, 4.0f, 8, {0, 1, 0, 1});
  draw();
  Rgb front = seen({0, 0, 4.9f});
  EXPECT_GT(front.r, 40) << "the camera's room lamp lights the wall in front of the camera";
  EXPECT_LE(front.g, 3) << "the brighter lamp next door does not take its slot there";
  Rgb nextDoor = seen(vec3(crate->transform().position()) - vec3(0.2f, 0, 0.4f));
  EXPECT_GT(nextDoor.g, 40) << "the next room's crate still gets its own lamp";
  EXPECT_LE(nextDoor.r, 3);
}

TEST_F(GlLighting, ABoxOnTheFloorThrowsAShadowAboveTheFastLevel) {
  camera_->transform().setPosition({0, 5, -2});
  camera_->transform().setEulerAngles({55, 0, 0});  // looking down at the floor ahead
  litBox("Floor", {0, -0.1f, 2}, {20, 0.2f, 20});
  litBox("Box", {0, 0.5f, 2}, {1, 1, 1});
  lamp("Lamp", {-3, 3, 2}, 1.5f, 14);
  // The lamp throws the box's shadow along +x, from its side at x = 0.5 to about x = 2.2. The
  // point beside it is a little farther from the lamp: without the shadow it would be darker.
  const vec3 inShadow{1.4f, 0, 2}, beside{1.4f, 0, 4};
  for (int level : {1, 2}) {
    render_->setQualityLevel(level);
    draw();
    int dark = sum(seen(inShadow)), lit = sum(seen(beside));
    EXPECT_GT(lit, 90) << "level " << level;
    EXPECT_LT(dark * 3, lit) << "level " << level << ": in the shadow " << dark << ", beside it " << lit;
  }
  // The fast level draws no shadow maps: the same spot takes the lamp's light.
  render_->setQualityLevel(0);
  draw();
  EXPECT_EQ(renderer_->lastFrame().shadowedLights, 0);
  EXPECT_GT(sum(seen(inShadow)), sum(seen(beside))) << "nearer the lamp, unshadowed";
}

TEST_F(GlLighting, ShadowMapsAreDrawnAgainOnlyWhereSomethingMoved) {
  litBox("Floor", {0, -0.1f, 2}, {20, 0.2f, 20});
  auto* box = litBox("Box", {0, 0.5f, 4}, {1, 1, 1});
  lamp("Lamp", {0, 3, 4}, 1.5f, 14);
  auto facesDrawn = [&] {
    auto before = renderer_->lastFrame().shadowFacesDrawn;
    draw();
    return renderer_->lastFrame().shadowFacesDrawn - before;
  };
  draw();
  EXPECT_EQ(renderer_->lastFrame().shadowedLights, 1);
  EXPECT_EQ(facesDrawn(), 0u) << "nothing moved";
  box->transform().setPosition({0, 0.5f, 4.2f});  // under the lamp, off to one side
  auto redrawn = facesDrawn();
  EXPECT_GT(redrawn, 0u);
  EXPECT_LT(redrawn, 6u) << "the faces that do not see the box are kept";
  EXPECT_EQ(facesDrawn(), 0u);
}

}  // namespace
