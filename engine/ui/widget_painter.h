#pragma once
// Draws a frame's widgets (every canvas, open drop-down lists, then the immediate-mode commands)
// into a Dear ImGui draw list. Plain draw-list calls: the renderer owns the GL side, the fonts
// and the textures. Sprites and textures are drawn as flat colour quads unless a lookup gives
// a texture for the name.
#include <functional>
#include <string>

#include <imgui.h>

#include "engine/core/math.h"

namespace engine {

class World;

class WidgetPainter {
 public:
  // nullptr from a lookup: draw the flat colour.
  using TextureLookup = std::function<ImTextureID(const std::string& name)>;

  void setSpriteLookup(TextureLookup lookup) { sprites_ = std::move(lookup); }    // Image sprites
  void setTextureLookup(TextureLookup lookup) { textures_ = std::move(lookup); }  // Gui textures

  // `screenSize` is the draw list's size in pixels; widgets are laid out for the input system's
  // screen size and stretched to it if the two differ. `font` is the game font (Latin and CJK);
  // nullptr uses ImGui's current font.
  void paint(World& world, ImDrawList* drawList, ImFont* font, vec2 screenSize) const;

 private:
  TextureLookup sprites_;
  TextureLookup textures_;
};

// paint() with no texture lookups.
void paintWidgets(World& world, ImDrawList* drawList, ImFont* font, vec2 screenSize);

}  // namespace engine
