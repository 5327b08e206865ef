#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "engine/render/static_batches.h"
#include "tests/support/test_world.h"

namespace {

// The render showcase scene must keep loading as the scene format and the widgets evolve, and
// keep showing what it is there to show.
TEST(SampleRenderScene, LoadsAndShowsEveryFeature) {
  testing_support::TestWorld tw;
  tw.loadScene("sample_render");
  tw.frames(2);
  auto* render = tw.world().system<engine::RenderSystem>();
  EXPECT_TRUE(render->fog.enabled);
  EXPECT_LT(render->fog.startDistance, render->fog.endDistance);

  engine::Camera* camera = render->displayedCamera(tw.scene());
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->name(), "Main Camera");

  auto list = engine::buildRenderList(tw.scene(), *render, 16.0f / 9.0f);
  ASSERT_TRUE(list);
  bool transparent = false, textured = false, emissive = false;
  std::size_t renderers = 0;
  auto look = [&](const engine::Material& m) {
    ++renderers;
    transparent |= m.transparent();
    textured |= !m.mainTexture.empty();
    emissive |= m.emission.r > 0;
  };
  for (auto& item : list->items) {
    if (!item.batch) look(*item.material);
    if (item.batch)  // a batch draws several renderers, each with its own material
      for (const engine::MeshRenderer* r : item.batch->members) look(*r->firstMaterial());
  }
  EXPECT_TRUE(transparent && textured && emissive);
  EXPECT_GE(renderers, 20u);
  EXPECT_TRUE(list->directional);
  int points = 0;
  for (auto* l : tw.scene().findComponents<engine::Light>()) points += l->lightType == engine::LightType::Point;
  EXPECT_GE(points, 3);
  EXPECT_TRUE(tw.scene().find("Title")) << "the Chinese title widget";
}

}  // namespace
