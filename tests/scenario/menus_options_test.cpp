// The options pages of the menu and of the house, worked by taps: each control shows its stored
// setting when the page opens and stores the player's change at once; Extreme forces the fog and
// the extra lock on without touching the player's own choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/io/settings_store.h"
#include "engine/render/render_system.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "game/common/game_settings.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// The menu's own options page. The house keeps its page at Canvas/OptionMenuIG with the same child
// names, so the tests that cover both pages only swap this prefix.
const std::string kPage = "Canvas/OptionsMenu";

// Stores `preset` (key, value) first, as an earlier run would have, then opens the menu's options.
void openMenuOptions(TestWorld& tw, const std::vector<std::pair<const char*, int>>& preset = {}) {
  // The presets go in before the scene loads, so the page finds them when it starts, just as it
  // would find values left by an earlier run.
  for (const auto& [key, value] : preset) tw.settings().setInt(key, value);
  tw.loadScene("Menu");
  tw.frames(2);
  tw.tap("Canvas/MenuButtons/PlayButton");
  tw.tap("Canvas/DifficultyMenu/OptionsButton");
  tw.frames(1);
}

// A missing object is reported through EXPECT_NE, which does not stop the test, and comes back as
// null. An object without a T gives null with no report of its own, so a test that wants to end
// there has to assert the pointer itself.
template <class T>
T* widget(TestWorld& tw, const std::string& path) {
  engine::Object* o = tw.scene().findPath(path);
  EXPECT_NE(o, nullptr) << path;
  return o ? o->getComponent<T>() : nullptr;
}

// Opens the drop-down with a tap and taps its entry.
void choose(TestWorld& tw, const std::string& path, int entry) {
  // The list has to be open before an entry can be tapped. A failed ASSERT in here leaves only
  // this function, and the calling test goes on.
  tw.tap(path);
  auto* dropdown = widget<engine::Dropdown>(tw, path);
  ASSERT_TRUE(dropdown->expanded());
  engine::Rect r = dropdown->itemRect(entry);
  // The finger goes to the middle of the entry: a rect at x 100 with width 40 is touched at x 120.
  // It stays down for one frame and lifts at the same point, so the touch is a tap and not a drag.
  engine::vec2 at(r.x + r.width / 2, r.y + r.height / 2);
  tw.touchDown(7, at);
  tw.frames(1);
  tw.touchUp(7, at);
  tw.frames(2);
  ASSERT_EQ(dropdown->value(), entry);
}

// Reads the raw integer from the store instead of going through GameSettings, so a test compares
// the very number that was written.
int stored(TestWorld& tw, const char* key) { return tw.settings().getInt(key); }

// The drop-downs are checked by position, not by stored number: difficulty position 2 is Normal,
// and quality position 1 is the level stored as 0.
TEST(MenuOptions, AFreshInstallShowsTheDefaults) {
  TestWorld tw;
  openMenuOptions(tw);
  EXPECT_EQ(widget<engine::Dropdown>(tw, kPage + "/DifficultyDropdown")->value(), 2);
  EXPECT_FALSE(widget<engine::Toggle>(tw, kPage + "/FogToggle")->isOn());
  EXPECT_FALSE(widget<engine::Toggle>(tw, kPage + "/ExtraLockToggle")->isOn());
  EXPECT_FALSE(widget<engine::Toggle>(tw, kPage + "/NightmareToggle")->isOn());
  EXPECT_TRUE(widget<engine::Toggle>(tw, kPage + "/MusicToggle")->isOn());
  EXPECT_EQ(widget<engine::Dropdown>(tw, kPage + "/QualityDropdown")->value(), 1);
  EXPECT_TRUE(tw.scene().findPath(kPage + "/normaltext")->activeSelf());
  EXPECT_EQ(engine::renderOf(tw.world())->qualityLevel(), 1);
}

// One entry of the difficulty drop-down: its position counted from the top, the level stored for
// it, the value expected under kFogOnExtreme (1 for Extreme alone), and the name of the one
// description object that is then active.
struct LevelRow {
  int position;
  int diffData, fogOnExtreme;
  const char* description;
};

class DifficultyChoice : public ::testing::TestWithParam<LevelRow> {};

// The Easy row starts from Hard and the other four start from Easy. Choosing the entry already
// shown would not prove that a change is stored.
TEST_P(DifficultyChoice, StoresTheLevelAndShowsItsDescription) {
  const LevelRow& row = GetParam();
  TestWorld tw;
  // Start from another level, so every row is a real change.
  openMenuOptions(tw, {{game::keys::kDiffData, row.diffData == game::kEasy ? game::kHard : game::kEasy}});
  choose(tw, kPage + "/DifficultyDropdown", row.position);
  EXPECT_EQ(stored(tw, game::keys::kDiffData), row.diffData);
  EXPECT_EQ(stored(tw, game::keys::kFogOnExtreme), row.fogOnExtreme);
  // All five descriptions are checked, so the test fails both when the right one is hidden and
  // when the one shown before stays on beside it.
  for (const char* text : {"extremetext", "hardtext", "normaltext", "easytext", "practisetext"})
    EXPECT_EQ(tw.scene().findPath(kPage + "/" + text)->activeSelf(), std::string(text) == row.description) << text;

  // Shown again at that position the next time the page opens.
  TestWorld again;
  // The second world gets nothing but the stored level, so the position shown there must come from
  // the store and not from the drop-down used above.
  openMenuOptions(again, {{game::keys::kDiffData, row.diffData}});
  EXPECT_EQ(widget<engine::Dropdown>(again, kPage + "/DifficultyDropdown")->value(), row.position);
}

// The rows follow the order of the list, hardest first, so each row's position is also its index
// here. A reordered drop-down needs new positions in the rows.
INSTANTIATE_TEST_SUITE_P(HardestFirst, DifficultyChoice,
                         ::testing::Values(LevelRow{0, game::kExtreme, 1, "extremetext"},
                                           LevelRow{1, game::kHard, 0, "hardtext"},
                                           LevelRow{2, game::kNormal, 0, "normaltext"},
                                           LevelRow{3, game::kEasy, 0, "easytext"},
                                           LevelRow{4, game::kPractice, 0, "practisetext"}));

// The fog starts on and the extra lock off. With two different choices, a return to Normal that
// set both toggles to one fixed value would fail on one of them.
TEST(MenuOptions, ExtremeForcesFogAndLockOnAndLeavesThePlayersChoice) {
  TestWorld tw;
  openMenuOptions(tw, {{game::keys::kFogOnOff, 1}});
  auto* fog = widget<engine::Toggle>(tw, kPage + "/FogToggle");
  auto* lock = widget<engine::Toggle>(tw, kPage + "/ExtraLockToggle");
  ASSERT_TRUE(fog->isOn());
  ASSERT_FALSE(lock->isOn());

  // Position 0 is Extreme. The further frame gives the page time to force and grey the toggles
  // before they are read.
  choose(tw, kPage + "/DifficultyDropdown", 0);
  tw.frames(1);
  EXPECT_TRUE(fog->isOn());
  EXPECT_TRUE(lock->isOn());
  EXPECT_FALSE(fog->interactable());
  EXPECT_FALSE(lock->interactable());
  // While Extreme is chosen, a toggle shows the forced state and the store keeps the player's
  // choice, so the two differ on purpose: the lock shows on and its key still reads 0.
  EXPECT_EQ(stored(tw, game::keys::kTwoLocksOnOff), 0) << "forcing it on stores nothing";
  // Tapping a greyed toggle changes nothing either.
  tw.tap(kPage + "/ExtraLockToggle");
  EXPECT_TRUE(lock->isOn());
  EXPECT_EQ(stored(tw, game::keys::kTwoLocksOnOff), 0);

  // Position 2 is Normal. The toggles now follow the stored choices again: fog reads 1 and comes
  // back on, the lock reads 0 and goes off.
  choose(tw, kPage + "/DifficultyDropdown", 2);
  tw.frames(1);
  EXPECT_EQ(stored(tw, game::keys::kFogOnExtreme), 0);
  EXPECT_TRUE(fog->interactable());
  EXPECT_TRUE(lock->interactable());
  EXPECT_TRUE(fog->isOn()) << "the player's fog choice is there again";
  EXPECT_FALSE(lock->isOn()) << "and so is the extra lock's";
  EXPECT_EQ(stored(tw, game::keys::kFogOnOff), 1);
}

// The toggle is switched in code instead of by a tap, and no frame runs after the level changes,
// so the test does not depend on the toggle being greyed first.
TEST(MenuOptions, SwitchingFogOnWhileExtremeStoresNothing) {
  TestWorld tw;
  openMenuOptions(tw);
  auto* fog = widget<engine::Toggle>(tw, kPage + "/FogToggle");
  // Extreme chosen elsewhere (the in-game page has no drop-down): the handler is what refuses.
  game::GameSettings(tw.settings()).chooseDifficulty(game::kExtreme);
  fog->setIsOn(true);
  EXPECT_EQ(stored(tw, game::keys::kFogOnOff), 0);
}

// Position 2 is also what a fresh install shows, so the drop-down alone proves little. The 7 still
// in the store is what shows that the page did not replace the unknown level with Normal.
TEST(MenuOptions, AStoredLevelOutsideTheTableLeavesTheDropdownAndTheToggles) {
  TestWorld tw;
  openMenuOptions(tw, {{game::keys::kDiffData, 7}});
  tw.frames(3);
  EXPECT_EQ(widget<engine::Dropdown>(tw, kPage + "/DifficultyDropdown")->value(), 2) << "the scene's position";
  EXPECT_EQ(stored(tw, game::keys::kDiffData), 7) << "nothing stored over it";
  EXPECT_TRUE(widget<engine::Toggle>(tw, kPage + "/FogToggle")->interactable());
}

// The integers for on and off are given per key because they are not the same for all: the music
// key holds 0 for on and 1 for off, the other three the reverse.
struct ToggleRow {
  const char* toggle;
  const char* key;
  int storedOn, storedOff;
};

class OptionToggle : public ::testing::TestWithParam<std::tuple<ToggleRow, const char*>> {};

// Each toggle, on both pages: the stored value shows when the page opens; taps store both ways.
TEST_P(OptionToggle, ShowsTheStoredValueAndStoresTaps) {
  const auto& [row, scene] = GetParam();
  const std::string page = std::string(scene) == "Menu" ? kPage : "Canvas/OptionMenuIG";
  // Each stored value gets its own world, so both directions are covered. For the music the first
  // round starts at 1, shows off, and a tap stores 0; the second starts at 0, shows on, and a tap
  // stores 1.
  for (int initial : {row.storedOff, row.storedOn}) {
    TestWorld tw;
    tw.settings().setInt(row.key, initial);
    if (page == kPage) {
      openMenuOptions(tw);
    } else {
      tw.loadScene("Scene");
      // The opening of the house hands over control after about 22 seconds, so the options button
      // is tapped only after 23.
      tw.run(23);
      tw.tap("Canvas/Controls/OptionButton");
    }
    auto* toggle = widget<engine::Toggle>(tw, page + "/" + row.toggle);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->isOn(), initial == row.storedOn) << row.toggle;
    tw.tap(page + "/" + row.toggle);
    EXPECT_EQ(toggle->isOn(), initial != row.storedOn);
    EXPECT_EQ(stored(tw, row.key), initial == row.storedOn ? row.storedOff : row.storedOn) << row.toggle;
    // A few more frames would bring out a page that keeps writing an old value back into the
    // toggle after the tap.
    tw.frames(3);
    EXPECT_EQ(toggle->isOn(), initial != row.storedOn) << "the store and the toggle agree after the change";
  }
}

// Four toggles on two pages make eight tests, named after both parts, such as FogToggleMenu. The
// scene has to be in the name, since test names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    BothPages, OptionToggle,
    ::testing::Combine(::testing::Values(ToggleRow{"FogToggle", game::keys::kFogOnOff, 1, 0},
                                         ToggleRow{"ExtraLockToggle", game::keys::kTwoLocksOnOff, 1, 0},
                                         ToggleRow{"NightmareToggle", game::keys::kNightMareOnOff, 1, 0},
                                         ToggleRow{"MusicToggle", game::keys::kMusikOnOff, 0, 1}),
                       ::testing::Values("Menu", "Scene")),
    [](const auto& info) { return std::string(std::get<0>(info.param).toggle) + std::get<1>(info.param); });

// The source is read straight after each tap, with no frames run in between by the test, so the
// toggle itself has to start and stop the music.
TEST(MenuOptions, TheMusicToggleStartsAndStopsTheMusicAtOnce) {
  TestWorld tw;
  openMenuOptions(tw);
  auto* music = widget<engine::AudioSource>(tw, "MenuMusic");
  ASSERT_TRUE(music->isPlaying());
  tw.tap(kPage + "/MusicToggle");
  EXPECT_FALSE(music->isPlaying());
  tw.tap(kPage + "/MusicToggle");
  EXPECT_TRUE(music->isPlaying());

  // Stored off: the menu comes up silent.
  TestWorld silent;
  // For this key 1 means off.
  silent.settings().setInt(game::keys::kMusikOnOff, 1);
  silent.loadScene("Menu");
  silent.frames(2);
  EXPECT_FALSE(widget<engine::AudioSource>(silent, "MenuMusic")->isPlaying());
}

// Position and stored number differ for the first two entries: position 0 is stored as 1, position
// 1 as 0, and position 2 as 2.
struct QualityRow {
  int position;  // = the engine's level
  int stored;
};

class QualityChoice : public ::testing::TestWithParam<std::tuple<QualityRow, const char*>> {};

TEST_P(QualityChoice, AppliesTheLevelAtOnceAndStoresIt) {
  const auto& [row, scene] = GetParam();
  TestWorld tw;
  // Start from the level next to it, so every row is a change.
  const int startLevel = (row.position + 1) % 3;
  // Turns the starting level into its stored number. Row 0 starts at level 1 and stores 0, row 1
  // starts at level 2 and stores 2, row 2 starts at level 0 and stores 1.
  tw.settings().setInt(game::keys::kGraphSettings, startLevel == 0 ? 1 : startLevel == 1 ? 0 : 2);
  std::string page = kPage;
  if (std::string(scene) == "Menu") {
    openMenuOptions(tw);
  } else {
    page = "Canvas/OptionMenuIG";
    tw.loadScene("Scene");
    tw.run(23);
    tw.tap("Canvas/Controls/OptionButton");
  }
  // The starting level must have reached both the drop-down and the renderer; otherwise the checks
  // after the choice could pass without any change.
  EXPECT_EQ(widget<engine::Dropdown>(tw, page + "/QualityDropdown")->value(), startLevel);
  EXPECT_EQ(engine::renderOf(tw.world())->qualityLevel(), startLevel);
  choose(tw, page + "/QualityDropdown", row.position);
  EXPECT_EQ(engine::renderOf(tw.world())->qualityLevel(), row.position);
  EXPECT_EQ(stored(tw, game::keys::kGraphSettings), row.stored);
}

// Three levels on two pages make six tests, with names such as Level0Menu.
INSTANTIATE_TEST_SUITE_P(BothPages, QualityChoice,
                         ::testing::Combine(::testing::Values(QualityRow{0, 1}, QualityRow{1, 0}, QualityRow{2, 2}),
                                            ::testing::Values("Menu", "Scene")),
                         [](const auto& info) {
                           return "Level" + std::to_string(std::get<0>(info.param).position) + std::get<1>(info.param);
                         });

}  // namespace
