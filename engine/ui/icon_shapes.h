#pragma once
// The on-screen buttons' pictures, drawn from a few vector shapes so the game needs no image
// files for them: a translucent disc with a light glyph on it. One table names the glyphs.
#include <string_view>

#include <imgui.h>

namespace engine {

// Whether `name` is a glyph the table knows ("hand", "drop", "crouch", "stand", "pause", "hide", "unhide",
// "aim", "spray", "remote"; "ring", which is drawn in the disc's colour with no disc).
bool knownIcon(std::string_view name);

// Draws the disc (colour `disc`) filling the square centred in [min, max], then the glyph in
// `ink`. An unknown name draws the disc only.
void drawIcon(ImDrawList& dl, std::string_view name, ImVec2 min, ImVec2 max, ImU32 disc, ImU32 ink);

}  // namespace engine
