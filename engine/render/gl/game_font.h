#pragma once
// The game's one font for widgets and text: DejaVu Sans for Latin, with WQY MicroHei merged in
// for Chinese. Only the glyphs the game can show are baked (common simplified Chinese plus every
// character the content files use), so the atlas stays small.
#include <filesystem>
#include <string>

#include <imgui.h>

namespace engine::gl {

struct GameFontOptions {
  std::filesystem::path latinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::filesystem::path cjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  float pixelSize = 32.0f;
  std::string extraText;  // UTF-8; its characters are baked too
};

// Everything the content may put on screen beyond the fixed ranges: the resource texts (the
// string table) and the scene and prefab files.
std::string gatherContentText(const std::filesystem::path& contentDir);

// Adds the font to the atlas (not yet built). `cjkRanges` is filled here and must stay alive
// until the atlas is built. A missing font file is logged and left out; with neither file
// ImGui's built-in font is used.
ImFont* addGameFont(ImFontAtlas& atlas, const GameFontOptions& options, ImVector<ImWchar>& cjkRanges);

}  // namespace engine::gl
