/*
 * Gathers the text of the content files and sets up one ImGui font able to show it. The gathered
 * string goes into the options as extra text, so gathering comes before adding the font. A Latin
 * or built-in font is added first as the base, and the Chinese glyphs are merged into it. Folders
 * and fonts that are absent are skipped without an exception.
 */
#include "engine/render/gl/game_font.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine::gl {

namespace {

// 4 MiB; a larger file is skipped whole, not cut short.
constexpr std::uintmax_t kLargestTextFile = 4u << 20;

bool isTextFile(const std::filesystem::path& p) {
  auto ext = p.extension().string();
  return ext.empty() || ext == ".txt" || ext == ".json";
}

void appendFolder(const std::filesystem::path& folder, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != decltype(it)();
       it.increment(ec)) {
    // A failed size query returns the largest possible value, so such a file is skipped as well.
    if (!it->is_regular_file(ec) || !isTextFile(it->path()) || it->file_size(ec) > kLargestTextFile) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out += text.str();
    out += '\n';
  }
}

bool readable(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::string gatherContentText(const std::filesystem::path& contentDir) {
  std::string text;
  for (const char* sub : {"resources", "scenes", "prefabs"}) appendFolder(contentDir / sub, text);
  return text;
}

ImFont* addGameFont(ImFontAtlas& atlas, const GameFontOptions& o, ImVector<ImWchar>& cjkRanges) {
  ImFont* font = nullptr;
  if (readable(o.latinFont)) {
    ImFontConfig latin;
    latin.OversampleH = 2;
    font = atlas.AddFontFromFileTTF(o.latinFont.string().c_str(), o.pixelSize, &latin, atlas.GetGlyphRangesDefault());
  } else {
    log::warning("font ", o.latinFont.string(), " not found; Latin text uses the built-in font");
  }
  // A base font must exist in either case, since the merge below needs one to merge into.
  if (!font) font = atlas.AddFontDefault();

  if (!readable(o.cjkFont)) {
    log::warning("font ", o.cjkFont.string(), " not found; Chinese text will not show");
    return font;
  }
  // The union of the common set and the content's own characters, so a rare character used in a
  // scene still gets a glyph.
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
  builder.AddText(o.extraText.c_str(), o.extraText.c_str() + o.extraText.size());
  builder.BuildRanges(&cjkRanges);
  ImFontConfig cjk;
  // Puts the glyphs into the font added just before, so the one returned pointer serves both
  // scripts.
  cjk.MergeMode = true;
  cjk.OversampleH = 1;  // thousands of glyphs: sub-pixel copies would quadruple the atlas
  cjk.PixelSnapH = true;
  atlas.AddFontFromFileTTF(o.cjkFont.string().c_str(), o.pixelSize, &cjk, cjkRanges.Data);
  return font;
}

}  // namespace engine::gl
