/*
 * Checks how toggles, dropdowns and sliders take new values from code and from touches, and which
 * listeners hear of it. OptionsWorld puts a toggle and a dropdown on a bare canvas and binds both
 * to two kinds of listener: a method looked up by name on a scene object, and a callback that
 * records the value. The tests set values or tap screen points, then compare the recorded calls
 * with the changes that really happened.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

// Counts calls of its scene-bound method, as the options components are bound.
struct Handler : Component {
  COMPONENT_TYPE(Handler)
  int calls = 0;
  void fields(Fields& f) override {
    f.method("Changed", [this] { ++calls; });
  }
};

// The base is built first, so the world and canvas exist when these initialisers run. Both widgets
// share one handler, so its count is the sum of their changes, and a test that reads it should
// move just one of them.
struct OptionsWorld : UiWorld {
  Handler* handler = world.scene().createObject("Options")->addComponent<Handler>();
  Toggle* fog = widget<Toggle>("Fog", {100, 400, 40, 40});
  Dropdown* difficulty = widget<Dropdown>("Difficulty", {100, 300, 200, 40});
  std::vector<bool> toggled;
  std::vector<int> chosen;

  OptionsWorld() {
    fog->onValueChangedTargets.push_back({Ref<Object>(&handler->object()), "Changed"});
    fog->addValueChangedListener([this](bool on) { toggled.push_back(on); });
    difficulty->options = {"Extreme", "Hard", "Normal", "Easy", "Practice"};
    difficulty->onValueChangedTargets.push_back({Ref<Object>(&handler->object()), "Changed"});
    difficulty->addValueChangedListener([this](int v) { chosen.push_back(v); });
    frame();
  }
};

TEST(Toggle, HandlersFireOncePerChangeFromCodeAndNotForTheSameValue) {
  OptionsWorld w;
  ASSERT_TRUE(w.fog->isOn());
  w.fog->setIsOn(true);
  EXPECT_TRUE(w.toggled.empty());
  w.fog->setIsOn(false);
  w.fog->setIsOn(false);
  w.fog->setIsOn(true);
  // The toggle starts on, so of the four calls the second and the fourth change it; setting true
  // at the start and false twice in a row stay silent.
  EXPECT_EQ(w.toggled, (std::vector<bool>{false, true}));
  EXPECT_EQ(w.handler->calls, 2);
  w.fog->setIsOnWithoutNotify(false);
  EXPECT_EQ(w.handler->calls, 2);
  EXPECT_FALSE(w.fog->isOn());
}

TEST(Toggle, AClickFlipsItUnlessItIsNotInteractable) {
  OptionsWorld w;
  w.tap({120, 420});
  EXPECT_EQ(w.toggled, (std::vector<bool>{false}));
  w.fog->setInteractable(false);
  w.tap({120, 420});
  EXPECT_EQ(w.toggled, (std::vector<bool>{false}));
  EXPECT_FALSE(w.fog->isOn());
}

TEST(Toggle, TheCheckmarkShowsExactlyWhileOn) {
  OptionsWorld w;
  auto* check = w.widget<Image>("Check", {105, 405, 30, 30}, &w.fog->object());
  w.fog->graphic = Ref<Image>(check);
  w.fog->setIsOn(false);
  EXPECT_FALSE(check->enabled());
  w.fog->setIsOn(true);
  EXPECT_TRUE(check->enabled());
}

TEST(Dropdown, HandlersFireOncePerChangeFromCodeAndValuesAreClamped) {
  OptionsWorld w;
  w.difficulty->setValue(0);
  EXPECT_TRUE(w.chosen.empty());
  w.difficulty->setValue(3);
  w.difficulty->setValue(3);
  // Five options make 0 to 4 the valid range, so 99 becomes 4 and -4 becomes 0, and listeners
  // receive the clamped index.
  w.difficulty->setValue(99);
  w.difficulty->setValue(-4);
  EXPECT_EQ(w.chosen, (std::vector<int>{3, 4, 0}));
  EXPECT_EQ(w.handler->calls, 3);
  EXPECT_EQ(w.difficulty->caption(), "Extreme");
}

TEST(Dropdown, ClickOpensTheListAndAnEntryChoosesAndCloses) {
  OptionsWorld w;
  w.tap({150, 320});
  ASSERT_TRUE(w.difficulty->expanded());
  // The box has its bottom edge at y 300 and is 40 high, so entries 0, 1 and 2 start at y 260, 220
  // and 180.
  Rect third = w.difficulty->itemRect(2);
  EXPECT_EQ(third, (Rect{100, 180, 200, 40}));  // entries hang below, one height each
  w.tap({third.x + 10, third.y + 10});
  EXPECT_FALSE(w.difficulty->expanded());
  EXPECT_EQ(w.difficulty->value(), 2);
  EXPECT_EQ(w.chosen, (std::vector<int>{2}));
}

TEST(Dropdown, TheOpenListCoversOtherWidgetsAndATouchOutsideOnlyClosesIt) {
  OptionsWorld w;
  // The fog toggle sits where the list would not reach; a touch there only closes the list.
  w.tap({150, 320});
  w.tap({120, 420});
  EXPECT_FALSE(w.difficulty->expanded());
  EXPECT_TRUE(w.toggled.empty());
  // A toggle under the list does not get touches meant for an entry.
  auto* under = w.widget<Toggle>("Under", {100, 220, 200, 40});
  std::vector<bool> underToggled;
  under->addValueChangedListener([&](bool on) { underToggled.push_back(on); });
  w.tap({150, 320});
  // Entry 1 fills y 220 to 260, the very rectangle of the toggle below it, so both could claim
  // this touch.
  w.tap({150, 230});  // entry 1
  EXPECT_TRUE(underToggled.empty());
  EXPECT_EQ(w.difficulty->value(), 1);
}

TEST(Dropdown, OpensUpwardsNearTheBottomOfTheScreen) {
  OptionsWorld w;
  auto* low = w.widget<Dropdown>("Quality", {500, 20, 100, 30});
  low->options = {"Low", "Medium", "High"};
  // Three entries of 30 need 90 pixels and only 20 lie below the box, so the list grows up from
  // its top edge at 50.
  EXPECT_EQ(low->itemRect(0), (Rect{500, 50, 100, 30}));
  // Entry i starts at 50 + 30 * i, so y 115 falls in entry 2, which spans 110 to 140; a point off
  // the list gives -1.
  EXPECT_EQ(low->itemAt({550, 115}), 2);
  EXPECT_EQ(low->itemAt({550, 10}), -1);
}

TEST(Slider, ValueIsClampedAndFingersDragIt) {
  UiWorld w;
  auto* bar = w.widget<Slider>("Loading", {100, 100, 400, 20});
  std::vector<float> values;
  bar->addValueChangedListener([&](float v) { values.push_back(v); });
  w.frame();
  bar->setValue(1.2f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  bar->setValue(0.04f);
  EXPECT_FLOAT_EQ(bar->value(), 0.04f);

  // The bar spans x 100 to 500, so x 200 gives (200 - 100) / 400 = 0.25, and the later move to 700
  // runs past the end and clamps to 1.
  w.input->fingerDown(0, {200, 110});
  w.frame();
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  w.input->fingerMove(0, {700, 110});
  w.frame();
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  w.input->fingerUp(0, {700, 110});
  w.frame();
  // The finger lifts where the value is already 1, so the lift adds no fifth entry.
  EXPECT_EQ(values, (std::vector<float>{1.0f, 0.04f, 0.25f, 1.0f}));
}

}  // namespace
}  // namespace engine
