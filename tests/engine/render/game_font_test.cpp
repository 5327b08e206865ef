#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/render/gl/game_font.h"

namespace {

namespace fs = std::filesystem;

TEST(GameFont, BakesLatinCommonChineseAndTheContentsOwnCharacters) {
  fs::path content = fs::temp_directory_path() / "lh_game_font_test";
  fs::create_directories(content / "resources" / "My");
  fs::create_directories(content / "scenes");
  // 龘 is not among the common characters: only the string table brings it in.
  std::ofstream(content / "resources" / "My" / "lang.txt") << "rare=龘=Dragon\n";
  std::ofstream(content / "scenes" / "s.json") << R"({"text": "锁着的房子"})";
  std::string text = engine::gl::gatherContentText(content);
  fs::remove_all(content);
  EXPECT_NE(text.find("龘"), std::string::npos);

  for (bool withContent : {true, false}) {
    ImFontAtlas atlas;
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas.TexDesiredWidth = 2048;
    ImVector<ImWchar> ranges;
    engine::gl::GameFontOptions options;
    if (withContent) options.extraText = text;
    if (!fs::exists(options.latinFont) || !fs::exists(options.cjkFont))
      GTEST_SKIP() << "the font packages are not installed";
    ImFont* font = engine::gl::addGameFont(atlas, options, ranges);
    ASSERT_TRUE(atlas.Build());
    ASSERT_TRUE(font);
    for (ImWchar c : {ImWchar('L'), ImWchar(0xE9) /* é */, ImWchar(0x9501) /* 锁 */, ImWchar(0x623F) /* 房 */})
      EXPECT_TRUE(font->FindGlyphNoFallback(c)) << "U+" << std::hex << int(c);
    EXPECT_EQ(font->FindGlyphNoFallback(ImWchar(0x9F98)) != nullptr, withContent) << "龘 only when the content has it";
    EXPECT_FALSE(font->FindGlyphNoFallback(ImWchar(0xAC00))) << "no Hangul: not baked";
    // Common Chinese at 32 px fits a 2048-wide atlas a few rows tall, not a CJK font's 20 000 glyphs.
    EXPECT_LE(atlas.TexHeight, 4096);
  }
}

}  // namespace
