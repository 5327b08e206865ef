/*
 * Splits text at newlines, wraps each paragraph to the box width and gives each line its top-left
 * position. The lines are views into the caller's text, which must outlive them. Horizontally each
 * line is aligned by its own width, vertically the block moves as one.
 */
#include "engine/ui/text_layout.h"

#include <cfloat>

namespace engine {

namespace {

// Byte count of the sequence that `lead` starts. A stray or invalid byte counts as 1, so the
// caller still moves on.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Lines of one paragraph (no '\n' inside).
void wrapParagraph(const ImFont& font, float size, std::string_view paragraph, float width,
                   std::vector<std::string_view>& lines) {
  float scale = size / font.FontSize;
  const char* end = paragraph.data() + paragraph.size();
  const char* at = paragraph.data();
  // The loop below would add no line for an empty paragraph, and its height would be lost.
  if (at == end) {
    lines.push_back({});
    return;
  }
  while (at < end) {
    const char* cut = width > 0 ? font.CalcWordWrapPositionA(scale, at, end, width) : end;
    // When not even one character fits, one is taken anyway, or the loop would never end. It is
    // taken whole, and the min keeps a truncated sequence inside the paragraph.
    if (cut <= at) cut = at + std::min<std::size_t>(utf8Length(static_cast<unsigned char>(*at)), std::size_t(end - at));
    std::string_view line(at, std::size_t(cut - at));
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.push_back(line);
    at = cut;
    while (at < end && *at == ' ') ++at;  // the next line starts at its first word
  }
}

}  // namespace

std::vector<TextLine> layoutText(const ImFont& font, float size, std::string_view text, ImVec2 boxMin, ImVec2 boxSize,
                                 ImVec2 align) {
  std::vector<std::string_view> lines;
  while (true) {
    auto nl = text.find('\n');
    wrapParagraph(font, size, text.substr(0, nl), boxSize.x, lines);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  float total = size * static_cast<float>(lines.size());
  // y grows downward here, hence 1 - align.y. Two lines of size 20 in a box 100 high leave 60: the
  // offset is 0 for align.y 1, 30 for 0.5 and 60 for 0.
  float top = boxMin.y + (boxSize.y - total) * (1.0f - align.y);
  std::vector<TextLine> out;
  out.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view l = lines[i];
    // An empty view may have no data pointer, which ImGui would read as a C string.
    float w = l.empty() ? 0.0f : font.CalcTextSizeA(size, FLT_MAX, 0.0f, l.data(), l.data() + l.size()).x;
    out.push_back({l, ImVec2(boxMin.x + (boxSize.x - w) * align.x, top + size * static_cast<float>(i))});
  }
  return out;
}

}  // namespace engine
