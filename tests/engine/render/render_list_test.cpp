/*
 * Puts renderers, lights and a camera into a small test world, builds the render list and reads
 * back what was kept and in which order. Several tests reduce the list to the z of its items, so
 * distinct depths serve as identities. The fixture switches merging off before anything is listed,
 * which keeps one item per renderer. The remaining tests look at per-object lights, the missing
 * camera and the view data carried by the list.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::MeshRenderer;

struct ListFixture {
  testing_support::TestWorld tw;
  engine::RenderSystem* render = tw.world().system<engine::RenderSystem>();
  engine::Camera* camera = tw.add<engine::Camera>("Cam");

  // These cases are about single renderers; merging fixed geometry has its own tests.
  ListFixture() { render->mergeStaticGeometry = false; }

  MeshRenderer* box(const char* name, float z, bool transparent = false) {
    auto* r = tw.add<MeshRenderer>(name);
    r->transform().setPosition({0, 0, z});
    if (transparent) r->material().setShader(engine::findShader(engine::kTransparentVertexLitShader));
    return r;
  }
  // Builds a fresh list at each call, so a test can change the scene and compare again. The list
  // is dereferenced unchecked and needs the fixture's camera.
  std::vector<float> order() {
    auto list = engine::buildRenderList(tw.scene(), *render, 16.0f / 9.0f);
    std::vector<float> zs;
    for (auto& item : list->items) zs.push_back(item.model[3].z);
    return zs;
  }
};

TEST(RenderList, OpaqueFrontToBackThenTransparentBackToFront) {
  ListFixture f;
  f.box("GlassNear", 3, true);
  f.box("WallFar", 9);
  f.box("GlassFar", 8, true);
  f.box("WallNear", 4);
  // The opaque walls come at 4 then 9, the glass at 8 then 3, although 3 is the nearest of the
  // four.
  EXPECT_EQ(f.order(), (std::vector<float>{4, 9, 8, 3}));
}

TEST(RenderList, QueueComesFirst) {
  ListFixture f;
  f.box("Glass", 5, true);
  // An opaque box moved to queue 3500 is drawn after the glass, though at z = 2 it is the nearest;
  // the queue outranks distance.
  f.box("Late", 2)->material().renderQueue = 3500;
  f.box("Early", 7)->material().renderQueue = 1000;
  f.box("Default", 6);
  EXPECT_EQ(f.order(), (std::vector<float>{7, 6, 5, 2}));
}

TEST(RenderList, SkipsWhatIsOffOrOutOfView) {
  ListFixture f;
  f.box("Shown", 5);
  f.box("Disabled", 6)->setEnabled(false);
  f.box("Inactive", 7)->object().setActive(false);
  f.box("Behind", -5);
  auto* beyond = f.box("BeyondFar", 50);
  f.camera->farClipPlane = 40;
  auto* parent = f.tw.create("Parent");
  auto* child = f.tw.add<MeshRenderer>("Child", parent);
  child->transform().setLocalPosition({0, 0, 8});
  parent->setActive(false);
  EXPECT_EQ(f.order(), (std::vector<float>{5}));
  // The box is half a unit deep each way, so scale 30 brings its near face to 50 - 15 = 35, inside
  // the far plane at 40.
  beyond->transform().setLocalScale({30, 30, 30});  // big enough to reach back into view
  EXPECT_EQ(f.order(), (std::vector<float>{5, 50}));
}

TEST(RenderList, EachObjectListsOnlyThePointLightsThatReachIt) {
  ListFixture f;
  f.render->setQualityLevel(2);
  auto* wall = f.box("LongWall", 8);
  wall->transform().setLocalScale({12, 3, 0.2f});  // x -6..6 at z = 8
  auto* crate = f.box("Crate", 5);
  crate->transform().setPosition({-4, 0, 5});
  auto lamp = [&](const char* name, engine::vec3 at, float range) {
    auto* l = f.tw.add<engine::Light>(name);
    l->transform().setPosition(at);
    l->range = range;
  };
  // The wall's near face is at z = 7.9, so this lamp is 0.9 away with a range of 1.5, while the
  // crate's lamp is 2.9 away with a range of 1.
  lamp("NearWallEnd", {5.5f, 0, 7}, 1.5f);  // touches the wall's far end only
  lamp("ByTheCrate", {-4, 1.2f, 5}, 1.0f);  // 0.7 above the crate's top
  lamp("Nowhere", {0, 20, 0}, 2);
  auto list = engine::buildRenderList(f.tw.scene(), *f.render, 16.0f / 9.0f);
  ASSERT_TRUE(list);
  // The frame's list holds even the lamp that reaches nothing; items refer to their lamps by index
  // into it.
  ASSERT_EQ(list->pointLights.size(), 3u);
  auto litBy = [&](float z) {
    std::vector<float> xs;
    for (auto& item : list->items)
      if (item.model[3].z == z)
        for (int i = 0; i < item.lightCount; ++i)
          xs.push_back(list->pointLights[item.lights[std::size_t(i)]].position.x);
    return xs;
  };
  EXPECT_EQ(litBy(8), (std::vector<float>{5.5f})) << "a wall is lit by a lamp near its end, not by one by the crate";
  EXPECT_EQ(litBy(5), (std::vector<float>{-4})) << "the crate only by its own lamp";
}

TEST(RenderList, NoCameraNoList) {
  testing_support::TestWorld tw;
  tw.add<MeshRenderer>("Box");
  EXPECT_FALSE(engine::buildRenderList(tw.scene(), *tw.world().system<engine::RenderSystem>(), 1.0f));
}

TEST(RenderList, TheStrongestDirectionalLightAndTheView) {
  ListFixture f;
  f.camera->transform().setPosition({1, 2, 3});
  f.camera->clearColor = {0.1f, 0, 0, 1};
  f.render->fog.enabled = true;
  // The weaker light is made first, so taking the first one found would fail.
  auto* weak = f.tw.add<engine::Light>("Moon");
  weak->lightType = engine::LightType::Directional;
  weak->intensity = 0.2f;
  auto* strong = f.tw.add<engine::Light>("Sun");
  strong->lightType = engine::LightType::Directional;
  strong->intensity = 0.8f;
  strong->color = {1, 0.5f, 0, 1};
  strong->transform().setEulerAngles({90, 0, 0});  // pitched fully down: shines straight down
  auto list = engine::buildRenderList(f.tw.scene(), *f.render, 1.0f);
  ASSERT_TRUE(list && list->directional);
  EXPECT_NEAR(list->directional->direction.y, -1.0f, 1e-5f);
  // Green 0.5 times intensity 0.8 gives 0.4.
  EXPECT_NEAR(list->directional->radiance.y, 0.4f, 1e-5f);
  EXPECT_EQ(list->cameraPosition, (engine::vec3{1, 2, 3}));
  EXPECT_EQ(list->clearColor, f.camera->clearColor);
  EXPECT_TRUE(list->fog.enabled);
}

}  // namespace
