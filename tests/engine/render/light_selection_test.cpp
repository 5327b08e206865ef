// Which lamps light which objects: rooms keep light in, the camera's room comes first, the
// budget is per object, outdoor lights stay outdoors, the camera room's lamps cast shadows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/light_selection.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::vec3;

// Two rooms side by side (Hall, Kitchen) and one above the hall (Bedroom), each with a lamp;
// the kitchen's is the brightest. A moon outside. The camera stands in the hall.
struct House {
  // Must stay the first member: the two pointers below are initialised from this world, and
  // members are initialised in the order they are declared.
  testing_support::TestWorld tw;
  engine::RenderSystem* render = tw.world().system<engine::RenderSystem>();
  engine::Camera* camera = tw.add<engine::Camera>("Cam");

  House() {
    render->mergeStaticGeometry = false;  // the rule per object; merged pieces: static_batches_test
    // A room's place in this list is its index elsewhere, so the hall is room 0. The bedroom
    // starts at 3.6, a floor's thickness above the hall's 3.4.
    render->lightRooms = {{"Hall", {0, 0, 0}, {10, 3.4f, 10}},
                          {"Kitchen", {10, 0, 0}, {20, 3.4f, 10}},
                          {"Bedroom", {0, 3.6f, 0}, {10, 7, 10}}};
    camera->transform().setPosition({1, 2, 1});
    camera->transform().setEulerAngles({0, 45, 0});  // across the hall towards the kitchen
    camera->farClipPlane = 100;
    // The ranges deliberately cross the rooms: the hall's lamp is 0.6 below the bedroom and 5 from
    // the kitchen with a range of 9, the kitchen's reaches back to x = 3, and the moon's 40 covers
    // the house. What keeps a lamp out of a room is then the room rule and not distance.
    lamp("HallLamp", {5, 3, 5}, 1.0f, 9);
    lamp("KitchenLamp", {15, 3, 5}, 3.0f, 12);
    lamp("BedroomLamp", {5, 6.6f, 5}, 0.5f, 8);
    lamp("Moon", {5, 5, 30}, 1.0f, 40);
  }
  void lamp(const char* name, vec3 at, float intensity, float range) {
    auto* l = tw.add<engine::Light>(name);
    l->transform().setPosition(at);
    l->intensity = intensity;
    l->range = range;
  }
  void box(const std::string& name, vec3 at, vec3 size) {
    auto* r = tw.add<engine::MeshRenderer>(name);
    r->transform().setPosition(at);
    r->transform().setLocalScale(size);
  }
  // The lamps of the object at `at` (by their x, y, z), strongest first.
  static std::vector<vec3> lampsOf(const engine::RenderList& list, vec3 at) {
    std::vector<vec3> out;
    // An object is recognised by the translation in its model matrix, so boxes in one test need
    // distinct positions. An object that is not in the list gives the same empty result as one
    // without lamps.
    for (auto& item : list.items)
      if (glm::distance(vec3(item.model[3]), at) < 1e-4f)
        for (int i = 0; i < item.lightCount; ++i) out.push_back(list.pointLights[item.lights[std::size_t(i)]].position);
    return out;
  }
};

// These repeat the positions given in the constructor and are compared exactly, so a lamp moved
// there must be moved here too.
const vec3 kHallLamp{5, 3, 5}, kKitchenLamp{15, 3, 5}, kBedroomLamp{5, 6.6f, 5}, kMoon{5, 5, 30};

struct ReachCase {
  const char* what;
  int quality;
  vec3 at, size;
  std::vector<vec3> lamps;
};

TEST(LightSelection, LampsLightTheirOwnRoomTheCameraRoomsFirst) {
  // In each case distance or brightness alone would choose differently. The bedroom floor's
  // underside, at 4.1, is 1.1 above the hall's lamp. The hall crate ends at x = 9.7, 5.3 from a
  // kitchen lamp that reaches 12. The shared wall's near face, at z = 9.9, is 4.9 from both lamps,
  // and the kitchen's is three times as intense, yet the single light goes to the hall's.
  const ReachCase cases[] = {
      {"the bedroom floor takes only the bedroom's lamp, not the hall's 1 below it",
       2,
       {5, 4.2f, 5},
       {4, 0.2f, 4},
       {kBedroomLamp}},
      {"a crate by the hall's wall takes nothing from the bright kitchen lamp behind it",
       2,
       {9.2f, 0.5f, 5},
       {1, 1, 1},
       {kHallLamp}},
      {"a kitchen crate takes its own lamp first; the hall's shadowed lamp may reach it through the door",
       2,
       {11, 0.5f, 5},
       {1, 1, 1},
       {kKitchenLamp, kHallLamp}},
      {"one light: a wall shared by hall and kitchen is lit by the camera room's lamp, brighter or not",
       0,
       {10, 1.7f, 10},
       {20, 3.4f, 0.2f},
       {kHallLamp}},
      {"one light: the kitchen's crate still gets its own lamp", 0, {15, 0.5f, 8}, {1, 1, 1}, {kKitchenLamp}},
      {"the yard takes the moon; no room lamp reaches past the house", 2, {5, 0.5f, 16}, {1, 1, 1}, {kMoon}},
      {"the moon keeps out of the hall", 2, {3, 0.5f, 8}, {1, 1, 1}, {kHallLamp}},
  };
  for (const auto& c : cases) {
    // A new house for each case, so that one case's box and quality level cannot affect the next.
    House h;
    h.render->setQualityLevel(c.quality);
    h.box("Thing", c.at, c.size);
    auto list = engine::buildRenderList(h.tw.scene(), *h.render, 16.0f / 9.0f);
    ASSERT_TRUE(list);
    // Comparing whole vectors checks the order and the number of lamps as well as which ones they
    // are.
    EXPECT_EQ(House::lampsOf(*list, c.at), c.lamps) << c.what;
  }
}

// Quality 0 allows one light per object. The three crates need three different lamps, so a budget
// counted over the whole frame would leave two of them dark or wrongly lit.
TEST(LightSelection, TheBudgetIsPerObject) {
  House h;
  h.render->setQualityLevel(0);
  h.box("HallCrate", {3, 0.5f, 3}, {1, 1, 1});
  h.box("KitchenCrate", {17, 0.5f, 3}, {1, 1, 1});
  h.box("BedroomCrate", {3, 4.1f, 3}, {1, 1, 1});
  auto list = engine::buildRenderList(h.tw.scene(), *h.render, 16.0f / 9.0f);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->pointLights.size(), 4u) << "the frame keeps every lamp";
  EXPECT_EQ(House::lampsOf(*list, {3, 0.5f, 3}), std::vector<vec3>{kHallLamp});
  EXPECT_EQ(House::lampsOf(*list, {17, 0.5f, 3}), std::vector<vec3>{kKitchenLamp});
  EXPECT_EQ(House::lampsOf(*list, {3, 4.1f, 3}), std::vector<vec3>{kBedroomLamp}) << "one light, and it is its own";
}

TEST(LightSelection, WhereEachLightMayLand) {
  House h;
  h.render->setQualityLevel(1);
  auto list = engine::buildRenderList(h.tw.scene(), *h.render, 16.0f / 9.0f);
  ASSERT_TRUE(list);
  // An index into the room list: the camera at (1, 2, 1) is in the first room, the hall.
  EXPECT_EQ(list->cameraRoom, 0);
  auto find = [&](vec3 at) {
    auto it = std::find_if(list->pointLights.begin(), list->pointLights.end(),
                           [&](const engine::PointLightItem& p) { return p.position == at; });
    return *it;
  };
  auto hall = find(kHallLamp), kitchen = find(kKitchenLamp), moon = find(kMoon);
  // The number is a place in the frame's list of shadowed lamps, and -1 marks a lamp without
  // shadows.
  EXPECT_EQ(hall.shadow, 0) << "the camera room's lamp casts shadows";
  EXPECT_FLOAT_EQ(hall.clipMin.y, 0.0f) << "and keeps to its storey";
  EXPECT_FLOAT_EQ(hall.clipMax.y, 3.4f);
  // The box is left open sideways so that light can pass through a doorway. That is how the hall's
  // lamp comes to be listed for the kitchen crate in the first test, while storeys stay closed to
  // it.
  EXPECT_LT(hall.clipMin.x, -1e6f) << "the walls are its shadows' to stop";
  EXPECT_EQ(kitchen.shadow, -1);
  EXPECT_EQ(kitchen.clipMin, (vec3{10, 0, 0})) << "a lamp without shadows keeps to its room";
  EXPECT_EQ(kitchen.clipMax, (vec3{20, 3.4f, 10}));
  EXPECT_TRUE(moon.outdoor);
  EXPECT_FALSE(hall.outdoor);
}

TEST(LightSelection, TheShadowedLampsCastersAndTheirRevision) {
  House h;
  h.render->setQualityLevel(1);
  // The wall's near side is at x = 7.9, 2.9 from the lamp and within its range of 9. The shade
  // spans y from 2.9 to 3.3 and so encloses the bulb at 3; counted as a caster, it would block the
  // lamp in every direction.
  h.box("Wall", {8, 1.7f, 5}, {0.2f, 3.4f, 6});
  h.box("Shade", {5, 3.1f, 5}, {0.4f, 0.4f, 0.4f});  // around the bulb: no shadow of its own
  h.box("FarAway", {50, 1, 50}, {1, 1, 1});
  // Each call returns its own copy of the list, so the later builds leave the first one, and the
  // reference to its casters, untouched.
  auto build = [&] { return *engine::buildRenderList(h.tw.scene(), *h.render, 16.0f / 9.0f); };
  auto list = build();
  ASSERT_EQ(list.shadows.size(), 1u);
  const auto& casters = list.shadows[0].casters;
  ASSERT_EQ(casters.size(), 1u) << "the wall; not the lamp's shade, not what is out of reach";
  EXPECT_FLOAT_EQ(casters[0].model[3].x, 8.0f);
  auto revision = list.shadows[0].revision;
  EXPECT_EQ(build().shadows[0].revision, revision) << "nothing moved";
  // The revision tells whether a shadow map can be kept, so it must follow only what the lamp can
  // reach. At about 64 away, FarAway is outside the range before and after the move.
  h.tw.scene().findPath("FarAway")->transform().setPosition({51, 1, 50});
  EXPECT_EQ(build().shadows[0].revision, revision) << "out of reach";
  h.tw.scene().findPath("Wall")->transform().setPosition({8, 1.7f, 5.5f});
  EXPECT_NE(build().shadows[0].revision, revision) << "the wall moved";
  // At z = 20 the camera is past the rooms, which end at z = 10, so there is no camera room whose
  // lamp could cast shadows.
  h.camera->transform().setPosition({5, 2, 20});
  EXPECT_TRUE(build().shadows.empty()) << "out of doors nothing casts shadows";
}

TEST(LightSelection, ContributionFallsToNothingAtTheRange) {
  engine::PointLightItem l{{0, 0, 0}, {2, 1, 0}, 4};
  EXPECT_FLOAT_EQ(engine::contributionAt(l, {-1, -1, -1}, {1, 1, 1}), 2.0f) << "inside the box: the full brightness";
  // Brightness is taken at the box's nearest point and from the strongest colour channel, here 2.
  // At distance 2 of a range of 4 the falloff is (1 - 0.5 * 0.5) squared, 0.5625, which gives
  // 1.125.
  EXPECT_NEAR(engine::contributionAt(l, {2, 0, 0}, {3, 1, 1}), 2.0f * 0.75f * 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(engine::contributionAt(l, {4, 0, 0}, {5, 1, 1}), 0.0f);
}

TEST(LightRooms, SceneSettingsReadAndRejectBadBoxes) {
  engine::RenderSystem render;
  render.applySceneSettings({{"ambientColor", {0.2, 0.2, 0.3}},
                             {"lightRooms", {{{"name", "Hall"}, {"min", {0, 0, 0}}, {"max", {10, 3, 10}}}}}});
  ASSERT_EQ(render.lightRooms.size(), 1u);
  EXPECT_EQ(render.lightRooms[0].name, "Hall");
  EXPECT_EQ(engine::lightRoomAt(render.lightRooms, {5, 1, 5}), 0);
  EXPECT_EQ(engine::lightRoomAt(render.lightRooms, {5, 4, 5}), -1);
  EXPECT_EQ(render.ambientGroundColor, render.ambientColor) << "one colour named: a flat ambient";
  // A second call changes just the colours it names: the ground gets its own value and the ambient
  // colour keeps the 0.3 set before.
  render.applySceneSettings({{"ambientGroundColor", {0.1, 0.05, 0}}});
  EXPECT_FLOAT_EQ(render.ambientGroundColor.g, 0.05f);
  EXPECT_FLOAT_EQ(render.ambientColor.b, 0.3f);

  // A box whose min exceeds its max, a missing corner, a corner with two numbers, a misspelt key
  // and a value of the wrong type. Each message has to name the path of the bad value, with the
  // room's index where there is one, so that a scene's author can find it.
  const std::pair<nlohmann::json, const char*> bad[] = {
      {{{"lightRooms", {{{"name", "A"}, {"min", {1, 0, 0}}, {"max", {0, 3, 10}}}}}}, "render.lightRooms[0]: min"},
      {{{"lightRooms", {{{"name", "A"}, {"min", {0, 0, 0}}}}}}, "render.lightRooms[0]: needs"},
      {{{"lightRooms", {{{"name", "A"}, {"min", {0, 0}}, {"max", {1, 1, 1}}}}}}, "render.lightRooms[0].min"},
      {{{"lightRooms", {{{"nmae", "A"}}}}}, "render.lightRooms[0].nmae"},
      {{{"lightRooms", "Hall"}}, "render.lightRooms"},
  };
  for (const auto& [settings, key] : bad) {
    try {
      render.applySceneSettings(settings);
      // Reached only when nothing was thrown; without it, settings that were wrongly accepted
      // would pass unnoticed.
      ADD_FAILURE() << "accepted " << settings.dump();
    } catch (const engine::FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
