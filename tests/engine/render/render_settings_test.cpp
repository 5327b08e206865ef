/*
 * Checks the settings that steer rendering: quality levels with their resolution scale and light
 * budget, fog, and the values a scene carries. The quality tests set a level and read the budget
 * back, or build a list and look at the lamps each item was given. Scene settings take effect when
 * the world is told a scene has loaded, and a load also releases a held-back resolution, so the
 * order of setting, notifying and reading matters.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::RenderSystem;

struct QualityCase {
  int level;
  float scale;
  int pointLights;
};

TEST(Quality, LevelsSetScaleAndLightBudget) {
  const QualityCase cases[] = {{0, 0.5f, 1}, {1, 0.5f, 2}, {2, 1.0f, 8}};
  testing_support::TestWorld tw;
  auto* render = tw.world().system<RenderSystem>();
  EXPECT_EQ(render->qualityLevel(), 1) << "a fresh start runs at the middle level";
  for (const auto& c : cases) {
    render->setQualityLevel(c.level);
    EXPECT_EQ(render->qualityLevel(), c.level);
    EXPECT_FLOAT_EQ(render->renderScale(), c.scale) << "level " << c.level;
    EXPECT_EQ(render->maxPointLights(), c.pointLights) << "level " << c.level;
  }
}

TEST(Quality, LevelsOutsideTheTableChangeNothing) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<RenderSystem>();
  render->setQualityLevel(2);
  // Starting from level 2, clamping -1 to 0 would show up here; 3 and 99 lie past the table's end.
  for (int bad : {-1, 3, 99}) {
    render->setQualityLevel(bad);
    EXPECT_EQ(render->qualityLevel(), 2);
    EXPECT_FLOAT_EQ(render->renderScale(), 1.0f);
  }
}

TEST(Quality, WithoutExpensiveChangesTheScaleWaitsForTheNextSceneLoad) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<RenderSystem>();
  render->setQualityLevel(2);
  // The false argument holds back the costly part: the budget drops from 8 to 1 now, while the
  // scale stays 1.0 until the load below.
  render->setQualityLevel(0, false);
  EXPECT_EQ(render->maxPointLights(), 1) << "the light budget follows at once";
  EXPECT_FLOAT_EQ(render->renderScale(), 1.0f) << "the resolution is held back";
  tw.world().notifySceneLoaded();
  EXPECT_FLOAT_EQ(render->renderScale(), 0.5f);
}

TEST(Quality, EachObjectTakesAtMostTheBudgetItsOwnLampIncluded) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<RenderSystem>();
  render->mergeStaticGeometry = false;  // the rule per object (batches: static_batches_test)
  tw.add<engine::Camera>("Cam")->farClipPlane = 100;
  // A long wall every lamp reaches, and a crate beside the farthest lamp only.
  auto* wall = tw.add<engine::MeshRenderer>("Wall");
  // With length 34 around z = 16.5 the wall spans -0.5 to 33.5, and its near side at x = 0.9 is
  // within the lamps' range of 2.
  wall->transform().setPosition({1, 0, 16.5f});
  wall->transform().setLocalScale({0.2f, 2, 34});
  auto* crate = tw.add<engine::MeshRenderer>("Crate");
  // The crate's near side is 1 from the lamp at z = 30; the next lamp, at 27, is 2.5 from its edge
  // at 29.5 and out of range.
  crate->transform().setPosition({-1.5f, 0, 30});
  for (int i = 0; i < 10; ++i) {
    auto* light = tw.add<engine::Light>("Lamp" + std::to_string(i));
    light->range = 2;
    // Farther lamps first, so the choice cannot be creation order.
    light->transform().setPosition({0, 0, float(30 - 3 * i)});
  }
  for (int level : {0, 1, 2}) {
    render->setQualityLevel(level);
    auto list = engine::buildRenderList(tw.scene(), *render, 16.0f / 9.0f);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->pointLights.size(), 10u) << "the frame keeps every lamp";
    for (auto& item : list->items) {
      bool isCrate = item.model[3].z == 30.0f;
      // Ten lamps exceed even the largest budget of 8, so the wall's count equals the budget at
      // each level: 1, 2, 8.
      ASSERT_EQ(item.lightCount, isCrate ? 1 : render->maxPointLights()) << "level " << level;
      if (isCrate) {
        EXPECT_FLOAT_EQ(list->pointLights[item.lights[0]].position.z, 30.0f) << "far from the camera, still lit";
      }
    }
  }
}

TEST(Quality, ABrightLampAcrossTheRoomBeatsADimOneAtHand) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<RenderSystem>();
  render->mergeStaticGeometry = false;  // the rule per object (batches: static_batches_test)
  render->setQualityLevel(0);           // one point light
  tw.add<engine::Camera>("Cam");
  auto* dim = tw.add<engine::Light>("Fill");
  dim->intensity = 0.4f;
  dim->range = 8;
  dim->transform().setPosition({0, 1, 1});
  auto* lamp = tw.add<engine::Light>("TableLamp");
  lamp->intensity = 1.7f;
  lamp->range = 6;
  lamp->transform().setPosition({0, 1, 7});  // its reach ends just short of the camera
  // Both lamps reach both pieces, so the budget of one forces a choice: the table is about 2.2
  // from the bright lamp and 4.1 from the dim one, the chair about 5.6 and 1.1.
  tw.add<engine::MeshRenderer>("Table")->transform().setPosition({0, 0, 5});
  tw.add<engine::MeshRenderer>("Chair")->transform().setPosition({0, 0, 1.5f});
  auto list = engine::buildRenderList(tw.scene(), *render, 1.0f);
  ASSERT_EQ(list->items.size(), 2u);
  for (auto& item : list->items) {
    ASSERT_EQ(item.lightCount, 1);
    float lampZ = list->pointLights[item.lights[0]].position.z;
    EXPECT_FLOAT_EQ(lampZ, item.model[3].z == 5.0f ? 7.0f : 1.0f) << "each takes the lamp that adds most at it";
  }
}

struct FogCase {
  float start, end, distance, visibility;
};

// Visibility falls as (end - distance) / (end - start), held to 0..1: at 7 between 2 and 12 it is
// 5 / 10. With the end at or before the start that division would give a wrong sign or divide by
// zero, so those rows expect a plain step at the end.
TEST(Fog, LinearBetweenStartAndEnd) {
  const FogCase cases[] = {
      {2, 12, 0, 1},
      {2, 12, 2, 1},
      {2, 12, 7, 0.5f},
      {2, 12, 12, 0},
      {2, 12, 40, 0},
      // The end closing in past the start: everything beyond the end is fog.
      {2, 0.5f, 0.2f, 1},
      {2, 0.5f, 1, 0},
      {0, 0, 0.01f, 0},
  };
  for (const auto& c : cases) {
    engine::FogSettings fog{true, {0, 0, 0, 1}, c.start, c.end};
    EXPECT_NEAR(fog.visibility(c.distance), c.visibility, 1e-5f) << c.start << ".." << c.end << " at " << c.distance;
  }
  engine::FogSettings off;
  EXPECT_FLOAT_EQ(off.visibility(1e6f), 1.0f) << "fog off hides nothing";
}

TEST(Fog, SceneSettingsApplyOnLoadAndResetOnTheNext) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<RenderSystem>();
  tw.scene().setSettings(
      {{"render",
        {{"ambientColor", {0.1, 0.1, 0.2}},
         {"fog", {{"enabled", true}, {"color", "#102030"}, {"startDistance", 1.5}, {"endDistance", 14}}}}}});
  tw.world().notifySceneLoaded();
  EXPECT_TRUE(render->fog.enabled);
  EXPECT_FLOAT_EQ(render->fog.startDistance, 1.5f);
  EXPECT_FLOAT_EQ(render->fog.endDistance, 14.0f);
  // The green byte is compared as 32 / 255, so the colour is kept as written, with no conversion
  // to linear.
  EXPECT_NEAR(render->fog.color.g, 0x20 / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(render->ambientColor.b, 0.2f);

  // Code changes fog at run time (the end scene shrinks the end distance).
  render->fog.endDistance = 3;
  // An empty settings object must bring back the defaults, also for the end distance changed in
  // code, so nothing leaks into the next scene.
  tw.scene().setSettings(nlohmann::json::object());
  tw.world().notifySceneLoaded();
  EXPECT_FALSE(render->fog.enabled);
  EXPECT_FLOAT_EQ(render->fog.endDistance, engine::FogSettings{}.endDistance);
  EXPECT_EQ(render->ambientColor, RenderSystem::kDefaultAmbient);
}

TEST(Fog, BadSceneSettingsNameTheKey) {
  RenderSystem render;
  // These are the contents of the render section, without the outer key; the error still has to
  // report the full path. The number 1 is not taken for a boolean, and misspelt or unknown keys
  // are refused.
  const std::pair<nlohmann::json, const char*> cases[] = {
      {{{"fog", {{"endDistanse", 3}}}}, "render.fog.endDistanse"},
      {{{"fog", {{"enabled", 1}}}}, "render.fog.enabled"},
      {{{"ambient", {0, 0, 0}}}, "render.ambient"},
      {{{"fog", true}}, "render.fog"},
  };
  for (const auto& [settings, key] : cases) {
    try {
      render.applySceneSettings(settings);
      ADD_FAILURE() << "accepted " << settings.dump();
    } catch (const engine::FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
