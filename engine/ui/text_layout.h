#pragma once
// Breaks UTF-8 text into lines that fit a width with a Dear ImGui font, and places them by
// alignment. Words wrap at spaces; a run without spaces (Chinese) breaks wherever it must.
#include <string_view>
#include <vector>

#include <imgui.h>

namespace engine {

struct TextLine {
  std::string_view text;
  ImVec2 position;  // top left, draw-list pixels
};

// `box` is the text's rectangle (top left, size) in draw-list pixels; `align` is 0..1 per axis
// with y = 1 at the top. Empty lines are kept (they take their height) with empty text.
std::vector<TextLine> layoutText(const ImFont& font, float size, std::string_view text, ImVec2 boxMin, ImVec2 boxSize,
                                 ImVec2 align);

}  // namespace engine
