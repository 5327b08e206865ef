// The scenes played from start-up by taps alone: the notice and the logo lead to the menu, Play
// and a start button into the house, the option button pauses it, and the menu button leaves
// the run. Also every page switch of the menu, and Quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/ui/slider.h"
#include "game/common/game_settings.h"
#include "game/host/host_bridge.h"
#include "game/menus/scene_flow.h"
#include "game/player/sensitivity.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// The codes reported to the host so far, oldest first. Most checks read only back(), so they must
// come before the next step that reports something.
const std::vector<int>& hostStates(TestWorld& tw) { return tw.world().system<game::HostBridge>()->states(); }
// A path with no object counts as not shown. EXPECT_FALSE therefore also passes when the object is
// absent from the current scene, while EXPECT_TRUE needs it present and active along with its
// parents.
bool shown(TestWorld& tw, const std::string& path) {
  engine::Object* o = tw.scene().findPath(path);
  return o && o->activeInHierarchy();
}

// From the start-up notice to the main menu, as the game starts.
void reachMenu(TestWorld& tw) {
  // The ASSERTs in this helper leave only the helper: after a failure here the calling test still
  // runs on.
  tw.loadScene("health");
  tw.frames(2);
  ASSERT_EQ(tw.scene().name(), "Logo") << "the desktop channel skips the notice";
  // Stops half a second short of the switch, and the next run of 1.0 ends about half a second past
  // it, so a logo that leaves too early fails as surely as one that stays too long.
  tw.run(game::splashScreenStart::kMenuAfter - 0.5);
  ASSERT_EQ(tw.scene().name(), "Logo") << "the logo keeps the screen until its sequence ends";
  tw.run(1.0);
  ASSERT_EQ(tw.scene().name(), "Menu");
}

TEST(MenusFlow, StartUpThroughTheMenuIntoTheHouseAndBack) {
  TestWorld tw;
  reachMenu(tw);
  // Compares the whole list, so it also proves that the notice and the logo reported nothing on
  // the way.
  EXPECT_EQ(hostStates(tw), std::vector<int>({game::host_state::kMainMenu}));
  for (const char* b : {"PlayButton", "HelpButton", "QuitButton"})
    EXPECT_TRUE(shown(tw, std::string("Canvas/MenuButtons/") + b)) << b;

  tw.tap("Canvas/MenuButtons/PlayButton");
  EXPECT_TRUE(shown(tw, "Canvas/DifficultyMenu"));
  EXPECT_FALSE(shown(tw, "Canvas/MenuButtons"));
  EXPECT_EQ(hostStates(tw).back(), game::host_state::kPlayPressed);

  tw.tap("Canvas/DifficultyMenu/ContinueButton");
  tw.frames(2);
  ASSERT_EQ(tw.scene().name(), "Scene");
  EXPECT_EQ(hostStates(tw).back(), game::host_state::kHouse);
  // The menu's loading overlay came along and climbs over the house's first second, then goes.
  ASSERT_TRUE(shown(tw, "LoadingShow/LoadingCanvas/LoadingScreen"));
  // The pointer is read again after the overlay has gone, which relies on the overlay being
  // switched off and not destroyed.
  auto* bar =
      tw.scene().findPath("LoadingShow/LoadingCanvas/LoadingScreen/ProgressBar")->getComponent<engine::Slider>();
  tw.run(0.5);
  EXPECT_GT(bar->value(), 0.3f);
  EXPECT_LT(bar->value(), 0.9f);
  tw.run(1.0);
  EXPECT_FALSE(shown(tw, "LoadingShow/LoadingCanvas/LoadingScreen"));
  // Back at zero, so the next load does not begin with a full bar.
  EXPECT_FLOAT_EQ(bar->value(), 0);

  // The morning hands over the controls about 22 s in.
  tw.run(23);
  ASSERT_TRUE(shown(tw, "Canvas/Controls/OptionButton"));
  ASSERT_TRUE(shown(tw, "Canvas/Controls/JoystickParent"));
  // Checked before the options open: only because these buttons were hidden already can the later
  // check show that closing does not switch on everything under Controls.
  ASSERT_FALSE(shown(tw, "Canvas/Controls/DiffButtons"));
  tw.tap("Canvas/Controls/OptionButton");
  EXPECT_EQ(tw.time().timeScale, 0);
  EXPECT_TRUE(shown(tw, "Canvas/OptionMenuIG"));
  EXPECT_FALSE(shown(tw, "Canvas/Controls/JoystickParent"));
  EXPECT_FALSE(shown(tw, "Canvas/Controls/OptionButton"));
  EXPECT_EQ(hostStates(tw).back(), game::host_state::kOptionsOpened);

  tw.tap("Canvas/OptionMenuIG/CloseOptionButton");
  EXPECT_EQ(tw.time().timeScale, 1);
  EXPECT_FALSE(shown(tw, "Canvas/OptionMenuIG"));
  EXPECT_TRUE(shown(tw, "Canvas/Controls/JoystickParent"));
  EXPECT_TRUE(shown(tw, "Canvas/Controls/OptionButton"));
  EXPECT_FALSE(shown(tw, "Canvas/Controls/DiffButtons")) << "closing brings back only what the options covered";
  // Nobody has touched the slider, so opening and closing the options must leave the sensitivity
  // at 150.
  EXPECT_EQ(tw.settings().getInt(game::keys::kSlideData), 150);

  // Set to 1 first, so that the 0 read back in the menu proves that leaving the run cleared it and
  // is not just the value of a key never written.
  game::GameSettings(tw.settings()).setTeddyInPlace(1);
  tw.tap("Canvas/Controls/OptionButton");
  tw.tap("Canvas/OptionMenuIG/BackToMenuButton");
  tw.frames(2);
  ASSERT_EQ(tw.scene().name(), "Menu");
  EXPECT_EQ(tw.time().timeScale, 1);
  EXPECT_EQ(hostStates(tw).back(), game::host_state::kMainMenu);
  EXPECT_EQ(tw.settings().getInt(game::keys::kTeddyInPlace), 0);
  EXPECT_FALSE(shown(tw, "LoadingShow/LoadingCanvas/LoadingScreen")) << "arriving at the menu shows no overlay";

  // A second run starts the same way.
  tw.tap("Canvas/MenuButtons/PlayButton");
  tw.tap("Canvas/DifficultyMenu/ContinueButton2");
  tw.frames(2);
  EXPECT_EQ(tw.scene().name(), "Scene");
  // The other start button ends on its own code, where the first run's last code was kHouse.
  EXPECT_EQ(hostStates(tw).back(), game::host_state::kSecondStart);
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

TEST(MenusFlow, EscapeOpensAndClosesTheHouseOptions) {
  TestWorld tw;
  tw.loadScene("Scene");
  tw.run(23);
  // The third press shows that closing by key leaves the options able to open again. The key is
  // let go each time, so every round is a fresh press, and frames must go on being handled while
  // the time scale is 0.
  for (bool expectOpen : {true, false, true}) {
    tw.key("options", true);
    tw.frames(1);
    tw.key("options", false);
    tw.frames(2);
    EXPECT_EQ(shown(tw, "Canvas/OptionMenuIG"), expectOpen);
    EXPECT_EQ(tw.time().timeScale, expectOpen ? 0 : 1);
  }
}

// One walk through the menu's pages. The taps run in order, so each button must be on the page
// that the taps before it have opened; the two lists are checked only after the last tap.
struct PageRow {
  const char* name;
  std::vector<std::string> taps;  // from the menu as it first shows
  std::vector<std::string> shownAfter, hiddenAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PageRow& row, std::ostream* os) { *os << row.name; }

class MenuPages : public ::testing::TestWithParam<PageRow> {};

TEST_P(MenuPages, ButtonsSwitchPages) {
  const PageRow& row = GetParam();
  TestWorld tw;
  tw.loadScene("Menu");
  tw.frames(2);
  for (const std::string& path : row.taps) tw.tap(path);
  for (const std::string& path : row.shownAfter) EXPECT_TRUE(shown(tw, path)) << path;
  for (const std::string& path : row.hiddenAfter) EXPECT_FALSE(shown(tw, path)) << path;
  EXPECT_EQ(tw.scene().name(), "Menu");
}

const std::string kMenu = "Canvas/MenuButtons", kDiff = "Canvas/DifficultyMenu", kOpt = "Canvas/OptionsMenu",
                  kHelp = "Canvas/HelpMenu", kGdpr = "Canvas/GDPRmenu";

// Rows get no names of their own in the test list, only their index, so a row added in the middle
// renumbers those after it. Closing the options leads back to the difficulty page they were opened
// from, not to the title page, which is why OptionsClose expects kMenu hidden.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPages,
    ::testing::Values(PageRow{"Help", {kMenu + "/HelpButton"}, {kHelp}, {kMenu}},
                      PageRow{"HelpBack", {kMenu + "/HelpButton", kHelp + "/HelpBackButton"}, {kMenu}, {kHelp}},
                      PageRow{"Privacy", {kMenu + "/PrivacyButton"}, {kGdpr}, {kMenu}},
                      PageRow{"PrivacyAccept", {kMenu + "/PrivacyButton", kGdpr + "/AcceptButton"}, {kMenu}, {kGdpr}},
                      PageRow{"PrivacyReject", {kMenu + "/PrivacyButton", kGdpr + "/RejectButton"}, {kMenu}, {kGdpr}},
                      PageRow{"Options", {kMenu + "/PlayButton", kDiff + "/OptionsButton"}, {kOpt}, {kDiff, kMenu}},
                      PageRow{"OptionsClose",
                              {kMenu + "/PlayButton", kDiff + "/OptionsButton", kOpt + "/CloseOptionsButton"},
                              {kDiff},
                              {kOpt, kMenu}},
                      // Back, and Play works again.
                      PageRow{"BackThenPlay",
                              {kMenu + "/PlayButton", kDiff + "/BackButton", kMenu + "/PlayButton"},
                              {kDiff},
                              {kMenu}}));

// Both answers store 1: the key tells that the question was answered, not how. Each answer gets a
// new world, so the second also starts from 0, and opening the page alone must not change it.
TEST(MenusFlow, PrivacyAnswersAreRecorded) {
  for (const char* answer : {"AcceptButton", "RejectButton"}) {
    TestWorld tw;
    tw.loadScene("Menu");
    tw.frames(2);
    tw.tap(kMenu + "/PrivacyButton");
    EXPECT_EQ(tw.settings().getInt(game::keys::kGDPRoption), 0);
    tw.tap(kGdpr + "/" + answer);
    EXPECT_EQ(tw.settings().getInt(game::keys::kGDPRoption), 1) << answer;
  }
}

TEST(MenusFlow, QuitAsksTheProgramToStop) {
  TestWorld tw;
  tw.loadScene("Menu");
  tw.frames(2);
  EXPECT_FALSE(tw.world().quitRequested());
  tw.tap(kMenu + "/QuitButton");
  EXPECT_TRUE(tw.world().quitRequested());
}

TEST(MenusFlow, EveryPlayPressIsReported) {
  TestWorld tw;
  tw.loadScene("Menu");
  tw.frames(2);
  engine::Object* play = tw.scene().findPath(kMenu + "/PlayButton");
  // The message goes straight to the button, without a tap, so a press can also be sent while its
  // page is hidden. The pointer stays good because the pages are switched on and off, not rebuilt.
  play->sendMessage("TaskOnClick");
  tw.tap(kDiff + "/BackButton");
  EXPECT_TRUE(shown(tw, kMenu));
  // The title page is back, so Play opens the difficulty page again.
  play->sendMessage("TaskOnClick");
  // Comes when the title page has already given way to the difficulty page, and must still count:
  // one press before Back and two after make 3.
  play->sendMessage("TaskOnClick");
  EXPECT_TRUE(shown(tw, kDiff));
  int plays = 0;
  for (int s : hostStates(tw)) plays += s == game::host_state::kPlayPressed;
  EXPECT_EQ(plays, 3);
}

// A whole run left to her: every day ends in a capture, the game over hands back to the menu,
// and the menu works as at the start.
TEST(MenusFlow, TheRunsEndComesBackToAWorkingMenu) {
  TestWorld tw;
  tw.loadScene("Menu");
  tw.frames(2);
  tw.tap(kMenu + "/PlayButton");
  tw.tap(kDiff + "/ContinueButton");
  tw.frames(2);
  ASSERT_EQ(tw.scene().name(), "Scene");
  // At most 4000 s of game time. The scene is looked at only between chunks, so up to 10 s of the
  // menu may have passed when the loop ends.
  for (int chunk = 0; chunk < 400 && tw.scene().name() == "Scene"; ++chunk) tw.run(10);
  ASSERT_EQ(tw.scene().name(), "Menu") << "five captures end the run";
  const std::vector<int>& states = hostStates(tw);
  // Guards the index below: size() is unsigned, and with fewer than two entries size() - 2 would
  // wrap to a huge number.
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2], game::host_state::kRunEnded);
  EXPECT_EQ(states.back(), game::host_state::kMainMenu);
  EXPECT_EQ(tw.time().timeScale, 1);
  tw.frames(2);
  EXPECT_TRUE(tw.scene().findPath("MenuMusic")->getComponent<engine::AudioSource>()->isPlaying());
  tw.tap(kMenu + "/PlayButton");
  EXPECT_TRUE(shown(tw, kDiff));
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

// The parameter is the name of the button that leaves the menu.
class MenuExit : public ::testing::TestWithParam<const char*> {};

// The house starts its own holder from the stored value, so every way out of the menu stores
// what the options page's slider set.
TEST_P(MenuExit, StoresTheSensitivityTheOptionsSet) {
  TestWorld tw;
  tw.loadScene("Menu");
  tw.frames(2);
  tw.tap(kMenu + "/PlayButton");
  tw.tap(kDiff + "/OptionsButton");
  auto* slider = tw.scene().findPath(kOpt + "/SensitivitySlider")->getComponent<game::SensitivitySlider>();
  // The fraction is there to show that the value is cut, not rounded: 321.8 must arrive as 321,
  // both in the settings and in the house, where rounding would give 322.
  slider->hSliderValue = 321.8f;  // where a drag left it
  // Gives the slider's component a frame to pass the value on before its page closes.
  tw.frames(1);
  tw.tap(kOpt + "/CloseOptionsButton");
  const std::string exit = GetParam();
  if (exit == "QuitButton") {
    // Quit sits on the title page, so this way out goes back one page first. No house follows,
    // which leaves the stored value as the only thing to check.
    tw.tap(kDiff + "/BackButton");
    tw.tap(kMenu + "/" + exit);
    EXPECT_TRUE(tw.world().quitRequested());
  } else {
    tw.tap(kDiff + "/" + exit);
    tw.frames(2);
    ASSERT_EQ(tw.scene().name(), "Scene");
    auto held = tw.scene().findComponents<game::saveSensitivityData>(true);
    // Exactly one holder: a second one carried over from the menu would make it unclear which
    // value the house uses.
    ASSERT_EQ(held.size(), 1u);
    EXPECT_FLOAT_EQ(held[0]->sliderValue, 321) << "the house looks with it";
  }
  EXPECT_EQ(tw.settings().getInt(game::keys::kSlideData), 321);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuExit, ::testing::Values("ContinueButton", "ContinueButton2", "QuitButton"));

}  // namespace
