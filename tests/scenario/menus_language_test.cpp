// The interface language in the real scenes: the language stored before the menu loads, the
// language button switching every text on the next frame, start-up going back to the
// channel's language, and a key or a picture the table cannot serve.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_settings.h"
#include "game/menus/localization.h"
#include "game/menus/scene_flow.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

const std::string kPlayLabel = "Canvas/MenuButtons/PlayButton/Label";

std::string textAt(TestWorld& tw, const std::string& path) {
  engine::Object* o = tw.scene().findPath(path);
  if (!o) return "<no object " + path + ">";
  auto* t = o->getComponent<engine::Text>();
  return t ? t->text : "<no Text on " + path + ">";
}

std::string storedLang(TestWorld& tw) { return game::GameSettings(tw.settings()).lang(); }

struct StoredCase {
  const char* stored;  // nullptr: nothing stored yet
  const char* playShows;
  const char* storedAfter;
};

// What the menu shows for the language stored before it loads. The desktop channel is the
// overseas one, so a fresh install starts in English.
TEST(MenusLanguage, TheStoredLanguagePicksTheMenuTexts) {
  const StoredCase cases[] = {
      {nullptr, "Play", "en"}, {"zh", "开始", "zh"}, {"en", "Play", "en"}, {"fr", "Play", "fr"}};
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    TestWorld tw;
    if (c.stored) game::GameSettings(tw.settings()).setLang(c.stored);
    tw.loadScene("Menu");
    tw.frames(1);
    EXPECT_EQ(textAt(tw, kPlayLabel), c.playShows);
    EXPECT_EQ(storedLang(tw), c.storedAfter);
    EXPECT_EQ(tw.world().errorCount(), 0u);
  }
}

TEST(MenusLanguage, TheLanguageButtonSwitchesEveryTextOnTheNextFrame) {
  TestWorld tw;
  game::GameSettings(tw.settings()).setLang("en");
  tw.loadScene("Menu");
  tw.frames(1);
  ASSERT_EQ(textAt(tw, kPlayLabel), "Play");
  auto* button = tw.add<game::ButtonMgr>("LanguageButton");

  button->changeLang();
  EXPECT_EQ(storedLang(tw), "zh");
  tw.frames(1);
  EXPECT_EQ(textAt(tw, kPlayLabel), "开始");
  EXPECT_EQ(textAt(tw, "Canvas/MenuButtons/QuitButton/Label"), "退出");

  button->changeLang();
  tw.frames(1);
  EXPECT_EQ(textAt(tw, kPlayLabel), "Play");
  EXPECT_EQ(storedLang(tw), "en");

  // An unknown stored language counts as not Chinese: the next press picks Chinese.
  game::GameSettings(tw.settings()).setLang("fr");
  button->changeLang();
  tw.frames(1);
  EXPECT_EQ(storedLang(tw), "zh");
  EXPECT_EQ(textAt(tw, kPlayLabel), "开始");
}

// Every start writes the channel's language over the one stored, and the scenes after the
// notice show it from their first frame.
TEST(MenusLanguage, StartUpGoesBackToTheChannelsLanguage) {
  TestWorld tw;
  game::GameSettings(tw.settings()).setLang("zh");
  tw.loadScene("health");
  tw.frames(2);
  EXPECT_EQ(storedLang(tw), "en");
  ASSERT_EQ(tw.scene().name(), "Logo");
  EXPECT_EQ(textAt(tw, "Canvas/LogoSubtitle"), "Five days to get out.");
  EXPECT_EQ(game::languageForChannel("overseas"), "en");
  EXPECT_EQ(game::languageForChannel("none"), "zh");
  EXPECT_EQ(game::languageForChannel("hw"), "zh");
  EXPECT_EQ(game::languageForChannel(game::kDesktopChannel), "en");
}

// In the house the look loop shows and hides the name labels: a label shown after a switch
// has the new words, and the choice holds when the house loads again, since the manager
// lives with the run and not with the scene.
TEST(MenusLanguage, HouseTextsFollowTheLanguageAcrossASceneLoad) {
  TestWorld tw;
  game::GameSettings(tw.settings()).setLang("en");
  const std::string label = "Canvas/NameTexts/hammerText";
  auto show = [&] {
    engine::Object* o = tw.scene().findPath(label);
    o->setActive(false);
    o->setActive(true);
    tw.frames(1);  // a label never shown before gets its words at its start
    return textAt(tw, label);
  };
  tw.loadScene("Scene");
  tw.frames(1);
  EXPECT_EQ(show(), "Hammer");
  // Hidden during the switch, shown again: the new words are there before any frame runs.
  engine::Object* hammer = tw.scene().findPath(label);
  hammer->setActive(false);
  tw.add<game::ButtonMgr>("LanguageButton")->changeLang();
  hammer->setActive(true);
  EXPECT_EQ(textAt(tw, label), "锤子");

  game::GameSettings(tw.settings()).setLang("en");  // read once a run: a later value is not applied
  tw.loadScene("Scene");
  tw.frames(1);
  EXPECT_EQ(show(), "锤子");
  EXPECT_EQ(tw.world().errorCount(), 0u);
}

TEST(MenusLanguage, AMissingKeyShowsTheKeyAndIsReportedOnce) {
  TestWorld tw;
  tw.loadScene("Menu");
  engine::Object* o = tw.create("Stray");
  o->addComponent<engine::Text>();
  o->addComponent<game::LocalizationText>()->key = "no_such_key";
  const auto before = tw.world().errorCount();
  tw.frames(5);
  EXPECT_EQ(o->getComponent<engine::Text>()->text, "no_such_key");
  EXPECT_EQ(tw.world().errorCount(), before + 1);
  const auto& manager = game::LocalizationManager::GetInstance(tw.world());
  EXPECT_FALSE(manager.GetValue("no_such_key").has_value());
  EXPECT_EQ(manager.GetValue("play"), std::optional<std::string>("Play"));
}

TEST(MenusLanguage, PicturesFollowChineseAndEnglishOnly) {
  TestWorld tw;
  game::GameSettings(tw.settings()).setLang("en");
  tw.loadScene("Menu");
  engine::Object* o = tw.create("Banner");
  auto* image = o->addComponent<engine::Image>();
  auto* picture = o->addComponent<game::LocalizationImage>();
  picture->zh.name = "banner_zh";
  picture->en.name = "banner_en";
  tw.frames(1);
  EXPECT_EQ(image->sprite.name, "banner_en");
  auto& manager = game::LocalizationManager::GetInstance(tw.world());
  manager.setLang("zh");
  tw.frames(1);
  EXPECT_EQ(image->sprite.name, "banner_zh");
  manager.setLang("fr");
  tw.frames(1);
  EXPECT_EQ(image->sprite.name, "banner_zh") << "another language leaves the picture";
  EXPECT_EQ(picture->key, "fr");
}

}  // namespace
