/*
 * Checks the path of the look sensitivity from the settings store to the slider and the holder,
 * and back to the store. The Options fixture writes the stored number first, then creates the
 * components and runs one frame, so they start from it. The slider is tested through its drawn
 * thumb and simulated touches.
 */
#include "game/player/sensitivity.h"

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/io/settings_store.h"
#include "engine/ui/gui.h"
#include "game/common/game_settings.h"
#include "tests/support/test_world.h"

namespace player_test {
namespace {

using engine::vec2;
using testing_support::TestWorld;

struct Options {
  TestWorld tw;
  game::saveSensitivityData* holder = nullptr;
  game::SensitivitySlider* slider = nullptr;

  explicit Options(int stored) {
    // Zero means that no value is stored, as on a first start.
    if (stored != 0) tw.settings().setInt("slideData", stored);
    engine::Object* holderObject = tw.create("SensitivityHolder");
    holder = holderObject->addComponent<game::saveSensitivityData>();
    // A different class from the one above, despite a name that differs in one capital letter.
    holderObject->addComponent<game::SaveSensitivityData>();
    slider = tw.create("SensitivitySlider")->addComponent<game::SensitivitySlider>();
    slider->savedValue = holderObject;
    tw.frames(1);
  }
  // The slider thumb's left edge, pixels from the top left.
  float thumbLeft() const {
    for (const auto& c : engine::Gui::of(const_cast<TestWorld&>(tw).world()).commands())
      if (c.kind == engine::GuiCommand::Kind::SliderThumb) return c.rect.x;
    // No thumb was drawn; a real one has a positive edge here.
    return -1;
  }
};

TEST(Sensitivity, AFirstStartShowsAndStores150) {
  Options o(0);
  EXPECT_EQ(o.tw.settings().getInt("slideData"), 150) << "stored at once";
  EXPECT_FLOAT_EQ(o.slider->hSliderValue, 150);
  EXPECT_FLOAT_EQ(o.holder->sliderValue, 150);
}

TEST(Sensitivity, TheStoredValueIsTheStart) {
  Options o(420);
  EXPECT_FLOAT_EQ(o.slider->hSliderValue, 420);
  EXPECT_FLOAT_EQ(o.holder->sliderValue, 420);
  EXPECT_EQ(o.tw.settings().getInt("slideData"), 420);
}

TEST(Sensitivity, TheSliderSitsWhereTheOptionsScreenPutsItAndFeedsTheHolder) {
  Options o(150);
  // 1280 x 720: integer halves 640 x 360.
  const engine::Rect r = game::SensitivitySlider::sliderRect({1280, 720});
  EXPECT_FLOAT_EQ(r.x, 640 * 0.69f);
  EXPECT_FLOAT_EQ(r.y, 360);
  EXPECT_FLOAT_EQ(r.width, 640 * 0.6073298f);
  EXPECT_FLOAT_EQ(r.height, 360 * 0.1024096f);
  EXPECT_FLOAT_EQ(game::SensitivitySlider::sliderRect({1281, 721}).x, 640 * 0.69f) << "integer halves";
  const float thumb = game::SensitivitySlider::thumbWidth({1280, 720});
  EXPECT_FLOAT_EQ(thumb, 640 * 0.06f);

  const float travel = r.width - thumb;
  // The range 10 to 600 spans 590 units, so 150 sits 140 / 590 of the way along, near pixel 524.7.
  const float left = r.x + (150 - 10) / 590.0f * travel;
  EXPECT_NEAR(o.thumbLeft(), left, 1e-3);

  // Drag the thumb to the right end and past it: 600, and the holder follows.
  auto screen = [](float x, float y) { return vec2(x, 720 - y); };
  o.tw.touchDown(0, screen(left + 5, r.y + 5));
  o.tw.frames(1);
  // Half the travel is worth 295 units. The grab point 5 pixels inside the thumb is kept, so it
  // cancels out.
  o.tw.touchMove(0, screen(left + 5 + travel * 0.5f, r.y + 5));
  o.tw.frames(2);
  EXPECT_NEAR(o.slider->hSliderValue, 150 + 295, 0.05f);
  EXPECT_NEAR(o.holder->sliderValue, 150 + 295, 0.05f);
  o.tw.touchMove(0, screen(5000, r.y + 5));
  o.tw.frames(2);
  EXPECT_FLOAT_EQ(o.holder->sliderValue, 600);
  o.tw.touchUp(0, screen(5000, r.y + 5));
  o.tw.frames(1);
}

TEST(Sensitivity, StoredTruncatedTowardZero) {
  Options o(150);
  // Rounding would store 600; dropping the fraction gives 599. The frame carries the value to the
  // holder first.
  o.slider->hSliderValue = 599.7f;
  o.tw.frames(1);
  game::settingsOf(o.tw.world()).storeSensitivity(o.holder->sliderValue);
  EXPECT_EQ(o.tw.settings().getInt("slideData"), 599);
}

}  // namespace
}  // namespace player_test
