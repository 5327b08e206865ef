// Going back and forth between the menu and the house, as a long session does: the persistent
// objects the menu brings (its loading screen, the sensitivity holder) stay one of each, however
// many times the menu comes back, and the menu can be loaded over itself.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/io/scene_manager.h"
#include "game/player/sensitivity.h"
#include "tests/support/test_world.h"

namespace scenario {
namespace {

using testing_support::TestWorld;

std::size_t rootsNamed(engine::Scene& scene, const std::string& name) {
  std::size_t n = 0;
  for (engine::Object* o : scene.roots()) n += o->name() == name;
  return n;
}

std::size_t holders(engine::Scene& scene) { return scene.findComponents<game::saveSensitivityData>(true).size(); }

// Asks for the scene the way the game does (applied at the end of the frame), then lets it start.
void visit(TestWorld& tw, const std::string& name) {
  tw.world().loadScene(name);
  tw.frames(2);
  ASSERT_EQ(tw.scene().name(), name);
  ASSERT_EQ(tw.world().errorCount(), 0u) << "after loading " << name;
}

TEST(SceneRoundTrips, MenuAndHouseKeepTheirObjectCountsOverFiftyRoundTrips) {
  TestWorld tw;
  visit(tw, "Menu");
  const std::size_t menuObjects = tw.scene().liveObjectCount();
  visit(tw, "Scene");
  const std::size_t houseObjects = tw.scene().liveObjectCount();

  for (int trip = 1; trip <= 50; ++trip) {
    visit(tw, "Menu");
    ASSERT_EQ(tw.scene().liveObjectCount(), menuObjects) << "menu, round trip " << trip;
    ASSERT_EQ(rootsNamed(tw.scene(), "LoadingShow"), 1u) << "round trip " << trip;
    ASSERT_EQ(holders(tw.scene()), 1u) << "round trip " << trip;
    visit(tw, "Scene");
    ASSERT_EQ(tw.scene().liveObjectCount(), houseObjects) << "house, round trip " << trip;
    ASSERT_EQ(holders(tw.scene()), 1u) << "round trip " << trip;
  }
}

TEST(SceneRoundTrips, TheMenuLoadsOverItselfAndItsNewCopiesWin) {
  TestWorld tw;
  visit(tw, "Menu");
  const std::size_t menuObjects = tw.scene().liveObjectCount();
  engine::Object* firstLoading = tw.scene().findPath("LoadingShow");
  ASSERT_NE(firstLoading, nullptr);
  const std::uint64_t firstLoadingId = firstLoading->id();

  for (int again = 0; again < 3; ++again) visit(tw, "Menu");

  EXPECT_EQ(tw.scene().liveObjectCount(), menuObjects);
  engine::Object* loading = tw.scene().findPath("LoadingShow");
  ASSERT_NE(loading, nullptr) << "one LoadingShow, found by its path";
  EXPECT_GT(loading->id(), firstLoadingId) << "the last load's copy is the one kept";
  // The options slider of the last load is wired to the holder that was kept.
  auto* slider = tw.scene().findPath("Canvas/OptionsMenu/SensitivitySlider")->getComponent<game::SensitivitySlider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->savedValue.get(), tw.scene().findPath("SensitivityHolder"));
}

}  // namespace
}  // namespace scenario
