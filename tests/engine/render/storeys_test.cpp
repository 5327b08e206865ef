// Storeys a view cannot see are left out: from inside the footprint only the storey below and
// the one above show; from outside, everything does.
#include "engine/render/storeys.h"

#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::vec3;

// Four floor heights make a cellar, ground floor, upper floor and attic; the attic has no level
// above it. The footprint gives two corners in x and z: 0, 0 and 30, 20.
engine::Storeys house() {
  return engine::Storeys::fromJson({{"levels", {-3.6, 0, 3.6, 7.2}}, {"footprint", {0, 0, 30, 20}}});
}

// The band runs from the floor of the storey below the eye to the ceiling of the one above. At y =
// 2.2 the eye is between 0 and 3.6, so it runs from -3.6 to 7.2; where no level is left on a side
// it is open.
TEST(Storeys, AViewFromInsideSeesItsStoreyAndTheOnesNextToIt) {
  const engine::Storeys s = house();
  struct Row {
    const char* where;
    vec3 eye;
    bool inside;
    float bottom, top;  // of the band; +-1e30 for open
  } rows[] = {
      {"cellar", {5, -1.5f, 5}, true, -1e30f, 3.6f},    {"ground floor", {5, 2.2f, 5}, true, -3.6f, 7.2f},
      {"upper floor", {5, 5.8f, 5}, true, 0.0f, 1e30f}, {"attic", {5, 9.4f, 5}, true, 3.6f, 1e30f},
      {"the yard", {15, 2.2f, 34}, false, 0, 0},
  };
  for (const Row& r : rows) {
    auto band = s.visibleBand(r.eye);
    ASSERT_EQ(band.has_value(), r.inside) << r.where;
    if (!band) continue;
    // Open ends are tested by size, so the exact far value is free to differ.
    if (r.bottom < -1e29f)
      EXPECT_LT(band->bottom, -1e29f) << r.where;
    else
      EXPECT_FLOAT_EQ(band->bottom, r.bottom) << r.where;
    if (r.top > 1e29f)
      EXPECT_GT(band->top, 1e29f) << r.where;
    else
      EXPECT_FLOAT_EQ(band->top, r.top) << r.where;
  }
  EXPECT_FALSE(engine::Storeys{}.visibleBand({5, 0, 5})) << "no storeys: nothing is left out";
}

TEST(Storeys, OnlyBoxesInsideTheFootprintAndWhollyBeyondTheBandAreHidden) {
  const engine::Storeys s = house();
  const engine::Storeys::Band fromCellar = *s.visibleBand({5, -1.5f, 5});
  EXPECT_TRUE(s.hidden(fromCellar, {2, 7.2f, 2}, {4, 9, 4})) << "an attic chest";
  // The wall's bottom equals the band's top of 3.6, and touching counts as beyond.
  EXPECT_TRUE(s.hidden(fromCellar, {0, 3.6f, 0}, {10, 7.0f, 0.2f})) << "an upper-floor wall, meeting the level";
  EXPECT_FALSE(s.hidden(fromCellar, {2, 3.4f, 2}, {4, 3.6f, 4})) << "the ground floor's ceiling slab";
  EXPECT_FALSE(s.hidden(fromCellar, {28, 7.2f, 18}, {32, 9, 22})) << "reaching out of the footprint";
}

TEST(Storeys, SceneSettingsReadThemAndNameWhatIsWrong) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<engine::RenderSystem>();
  // The footprint's x corners are given the wrong way round, 10 before 0, and come out sorted.
  render->applySceneSettings({{"storeys", {{"levels", {0, 3}}, {"footprint", {10, 0, 0, 8}}}}});
  EXPECT_EQ(render->storeys.levels, (std::vector<float>{0, 3}));
  EXPECT_EQ(render->storeys.footprintMin, engine::vec2(0, 0));
  EXPECT_EQ(render->storeys.footprintMax, engine::vec2(10, 8));
  // Levels that descend, levels of the wrong type, a footprint one number short, and an unknown
  // key.
  const nlohmann::json bad[] = {
      {{"levels", {3, 0}}},
      {{"levels", "high"}},
      {{"footprint", {0, 0, 1}}},
      {{"rooms", 4}},
  };
  for (const auto& b : bad) {
    try {
      render->applySceneSettings({{"storeys", b}});
      ADD_FAILURE() << b.dump() << " was taken";
    } catch (const engine::FieldError& e) {
      EXPECT_NE(std::string(e.what()).find("render.storeys."), std::string::npos) << e.what();
    }
  }
}

TEST(Storeys, TheDrawListLeavesOutTheAtticSeenFromTheCellarButNotFromOutside) {
  testing_support::TestWorld tw;
  auto* render = tw.world().system<engine::RenderSystem>();
  render->storeys = house();
  auto* camera = tw.add<engine::Camera>("Cam");
  camera->transform().setPositionAndRotation({5, -1.5f, 1}, engine::lookRotation({0, 0.9f, 1}));
  auto* attic = tw.add<engine::MeshRenderer>("AtticChest");
  // The chest fills y 7.5 to 8.5, wholly above the cellar band's top of 3.6, while the table's 0.5
  // to 1.5 is within it. The camera looks upward towards both, so it is the storey rule that
  // removes the chest.
  attic->transform().setPosition({5, 8, 12});
  auto* ground = tw.add<engine::MeshRenderer>("GroundTable");
  ground->transform().setPosition({5, 1, 6});
  for (bool merged : {false, true}) {
    render->mergeStaticGeometry = merged;
    // Drops batches left from an earlier pass, so the merged pass builds its own.
    render->staticBatches().clear();
    auto drawn = [&] {
      std::size_t n = 0;
      engine::RenderList list = engine::buildRenderList(tw.scene(), *render, *camera, 16.0f / 9.0f);
      // Counts pieces, not items, so the expected numbers hold in both modes.
      for (const auto& item : list.items) n += item.batch ? item.batch->members.size() : 1;
      return n;
    };
    // The pass before left the camera outside, so it is put back in the cellar.
    camera->transform().setPositionAndRotation({5, -1.5f, 1}, engine::lookRotation({0, 0.9f, 1}));
    EXPECT_EQ(drawn(), 1u) << (merged ? "merged" : "single") << ": from the cellar only the ground floor's table";
    // The same two from outside the footprint.
    camera->transform().setPositionAndRotation({5, -1.5f, -10}, engine::lookRotation({0, 0.35f, 1}));
    EXPECT_EQ(drawn(), 2u) << (merged ? "merged" : "single");
  }
}

}  // namespace
