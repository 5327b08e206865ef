// The look sensitivity across the real scenes: the menu's holder and slider, the holder carried
// into the house and replaced there, the in-game options slider feeding the look.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/io/settings_store.h"
#include "game/common/game_settings.h"
#include "game/player/camera_follow_example.h"
#include "game/player/sensitivity.h"
#include "tests/support/test_world.h"

namespace player_scenario {
namespace {

using testing_support::TestWorld;

std::vector<game::saveSensitivityData*> holders(TestWorld& tw) {
  // Queried anew on each call, because a scene load replaces the holder and a pointer taken
  // earlier would no longer be the current one.
  return tw.scene().findComponents<game::saveSensitivityData>(true);
}

TEST(SensitivityAcrossScenes, AFreshStartShows150AndStoresIt) {
  TestWorld tw;
  tw.loadScene("Menu");
  tw.frames(1);
  ASSERT_EQ(holders(tw).size(), 1u);
  // Nothing was written to the store beforehand, so 150 is the default and not a value read back.
  EXPECT_FLOAT_EQ(holders(tw)[0]->sliderValue, 150);
  engine::Object* options = tw.scene().findPath("Canvas/OptionsMenu");
  ASSERT_NE(options, nullptr);
  options->setActive(true);  // the options page opens
  tw.frames(1);
  auto* slider = tw.scene().findPath("Canvas/OptionsMenu/SensitivitySlider")->getComponent<game::SensitivitySlider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->hSliderValue, 150);
  EXPECT_EQ(tw.settings().getInt("slideData"), 150);
}

TEST(SensitivityAcrossScenes, OneHolderAtATimeFromTheMenuIntoTheHouseAndBack) {
  TestWorld tw;
  // Written before the menu loads, so the holder starts from 280 instead of the default 150.
  tw.settings().setInt("slideData", 280);
  tw.loadScene("Menu");
  tw.frames(1);
  ASSERT_EQ(holders(tw).size(), 1u);
  // Good only until the next scene load, which replaces this holder; it is not read after that.
  game::saveSensitivityData* menuHolder = holders(tw)[0];
  EXPECT_FLOAT_EQ(menuHolder->sliderValue, 280);
  // Being persistent, it outlives the load of the house, so the count of one below holds only if
  // the replacement happens.
  EXPECT_TRUE(menuHolder->object().persistent());

  tw.loadScene("Scene");
  tw.frames(1);
  ASSERT_EQ(holders(tw).size(), 1u) << "the house's own holder replaces the one from the menu";
  game::saveSensitivityData* houseHolder = holders(tw)[0];
  EXPECT_FLOAT_EQ(houseHolder->sliderValue, 280);
  auto* look = tw.scene().findPath("Player/CameraShakeAnim/Main Camera")->getComponent<game::CameraFollowExample>();
  ASSERT_NE(look, nullptr);
  // Compared by address, since both holders carry 280 and the value alone could not tell them
  // apart.
  EXPECT_EQ(look->senseHolder.get(), &houseHolder->object());

  // The in-game options slider feeds the holder the look reads.
  tw.scene().findPath("Canvas/OptionMenuIG")->setActive(true);
  tw.frames(1);
  auto* slider = tw.scene().findPath("Canvas/OptionMenuIG/SensitivitySlider")->getComponent<game::SensitivitySlider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(slider->hSliderValue, 280);
  // The fraction separates the two copies: the holder keeps 412.6, while the integer store cuts it
  // to 412, where rounding would give 413.
  slider->hSliderValue = 412.6f;
  tw.frames(1);
  EXPECT_FLOAT_EQ(houseHolder->sliderValue, 412.6f);
  game::settingsOf(tw.world()).storeSensitivity(houseHolder->sliderValue);  // as closing the options does
  EXPECT_EQ(tw.settings().getInt("slideData"), 412);

  tw.loadScene("Menu");
  tw.frames(1);
  ASSERT_EQ(holders(tw).size(), 1u);
  // 412 and not 412.6 shows that the value came back through the store.
  EXPECT_FLOAT_EQ(holders(tw)[0]->sliderValue, 412);
}

}  // namespace
}  // namespace player_scenario
