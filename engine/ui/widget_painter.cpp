/*
 * Turns the widgets laid out by placeWidgets into draw-list calls. WidgetPainter::paint sets up a
 * Canvas2D, which flips and stretches layout coordinates to draw-list pixels, then picks a paint
 * function by widget type. Those functions draw through Canvas2D, and the interactive ones tint
 * their colours by the state of the object's selectable. Call order decides what covers what:
 * placed widgets first, then expanded drop-down lists, then immediate-mode commands.
 */
#include "engine/ui/widget_painter.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/key_bindings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/gui.h"
#include "engine/ui/icon_shapes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"

namespace engine {

namespace {

// Channels are clamped before scaling, so values outside 0..1 cannot spill into a neighbouring
// channel. Adding 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 toU32(const Color& c) {
  auto channel = [](float v) { return static_cast<int>(clamp01(v) * 255.0f + 0.5f); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// How a selectable tints the picture on its object, as a phone button shows it is held or off.
Color stateTint(const Object& object) {
  // Looks at this object alone, not its ancestors, so an image on a child of a button does not
  // take the button's tint. The not-interactable case is tested before the pressed one and wins.
  const Selectable* s = object.getComponent<Selectable>();
  if (!s || !s->isActiveAndEnabled()) return {1, 1, 1, 1};
  if (!s->interactable()) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (s->pressed()) return {0.78f, 0.78f, 0.78f, 1.0f};
  return {1, 1, 1, 1};
}

// One frame's drawing: coordinates, fonts and lookups.
class Canvas2D {
 public:
  // Divides by layoutSize, so neither side may be zero; paint checks that first. A layout of
  // 800x600 drawn at 1600x1200 gives a stretch of 2 on both axes.
  Canvas2D(ImDrawList* dl, ImFont* font, vec2 layoutSize, vec2 screenSize)
      : dl_(dl), font_(font), layoutHeight_(layoutSize.y), stretch_(screenSize / layoutSize) {}

  // Widget rectangles: pixels with the origin at the bottom left.
  ImVec2 min(const Rect& r) const { return {r.x * stretch_.x, (layoutHeight_ - r.y - r.height) * stretch_.y}; }
  // The flip makes the rectangle's lower edge the larger y. In a layout 600 high, a rectangle at y
  // 100 with height 50 runs from 450 to 500 before stretching.
  ImVec2 max(const Rect& r) const { return {(r.x + r.width) * stretch_.x, (layoutHeight_ - r.y) * stretch_.y}; }
  // Immediate-mode rectangles: pixels from the top left.
  ImVec2 guiMin(const Rect& r) const { return {r.x * stretch_.x, r.y * stretch_.y}; }
  ImVec2 guiMax(const Rect& r) const { return {(r.x + r.width) * stretch_.x, (r.y + r.height) * stretch_.y}; }
  // Text follows the vertical stretch alone, so glyphs keep their proportions when the two axes
  // stretch differently.
  float fontScale() const { return stretch_.y; }

  void quad(ImVec2 a, ImVec2 b, const Color& c, ImTextureID texture = nullptr, ImVec2 uv0 = {0, 0},
            ImVec2 uv1 = {1, 1}) {
    // Drops empty, inverted and fully transparent quads, so callers need not test for them; an
    // image filled to 0 ends here.
    if (b.x <= a.x || b.y <= a.y || c.a <= 0) return;
    if (texture)
      dl_->AddImage(texture, a, b, uv0, uv1, toU32(c));
    else
      dl_->AddRectFilled(a, b, toU32(c));
  }
  void outline(ImVec2 a, ImVec2 b, const Color& c) { dl_->AddRect(a, b, toU32(c)); }
  void icon(std::string_view name, ImVec2 a, ImVec2 b, const Color& disc, const Color& ink) {
    drawIcon(*dl_, name, a, b, toU32(disc), toU32(ink));
  }
  // The corner is the badge's bottom right; the box grows left and up from it to fit the label. A
  // height of 20 gives a font size of 14 and 5 pixels of padding at either side.
  void badge(std::string_view label, ImVec2 corner, float height) {
    if (!font_) return;
    float size = height * 0.7f;
    ImVec2 extent = font_->CalcTextSizeA(size, 1e6f, 0, label.data(), label.data() + label.size());
    float pad = height * 0.25f;
    ImVec2 a{corner.x - extent.x - 2 * pad, corner.y - height}, b = corner;
    dl_->AddRectFilled(a, b, IM_COL32(235, 230, 220, 215), height * 0.2f);
    dl_->AddText(font_, size, {a.x + pad, a.y + (height - extent.y) * 0.5f}, IM_COL32(20, 20, 20, 255), label.data(),
                 label.data() + label.size());
  }
  void text(std::string_view s, float size, ImVec2 boxMin, ImVec2 boxSize, vec2 align, const Color& c) {
    if (!font_ || s.empty() || size <= 0 || c.a <= 0) return;
    for (const TextLine& line : layoutText(*font_, size, s, boxMin, boxSize, ImVec2(align.x, align.y)))
      if (!line.text.empty())
        dl_->AddText(font_, size, line.position, toU32(c), line.text.data(), line.text.data() + line.text.size());
  }
  void arrowDown(ImVec2 centre, float half, const Color& c) {
    dl_->AddTriangleFilled({centre.x - half, centre.y - half * 0.5f}, {centre.x + half, centre.y - half * 0.5f},
                           {centre.x, centre.y + half * 0.5f}, toU32(c));
  }

 private:
  ImDrawList* dl_;
  ImFont* font_;
  float layoutHeight_;
  vec2 stretch_;
};

ImVec2 sizeOf(ImVec2 a, ImVec2 b) { return {b.x - a.x, b.y - a.y}; }

// The key a keyboard player presses for a button, as its cap reads.
std::string_view keyCap(std::string_view action) {
  // Shortens or renames two key names for the cap; other names pass through unchanged.
  std::string_view key = keyForAction(action);
  if (key == "Escape") return "Esc";
  if (key == "Return") return "Enter";
  return key;
}

// An icon button: the disc and glyph; for a keyboard player also the key that presses it.
void paintIcon(Canvas2D& g, const Image& image, const Rect& r, bool keyboard) {
  const Color tint = stateTint(image.object());
  const ImVec2 a = g.min(r), b = g.max(r);
  g.icon(image.icon, a, b, times(image.color(), tint), times({0.96f, 0.94f, 0.9f, 0.92f}, tint));
  const Button* button = image.getComponent<Button>();
  // The badge sits in the icon's bottom right corner at 26% of its height, 26 pixels on a 100
  // pixel icon, and is held at 14 for icons under about 54 pixels.
  if (keyboard && button && !button->key.empty()) g.badge(keyCap(button->key), b, std::max(14.0f, (b.y - a.y) * 0.26f));
}

void paintImage(Canvas2D& g, const Image& image, const Rect& r, const WidgetPainter::TextureLookup& sprites,
                bool keyboard) {
  if (image.touchOnly && keyboard) return;
  // An icon replaces the picture entirely: sprite and fill settings have no effect on it.
  if (!image.icon.empty()) return paintIcon(g, image, r, keyboard);
  Color c = times(image.color(), stateTint(image.object()));
  // An unset lookup must be tested before the call, since calling an empty std::function throws.
  ImTextureID texture = image.hasSprite() && sprites ? sprites(image.sprite.name) : nullptr;
  ImVec2 a = g.min(r), b = g.max(r);
  ImVec2 uv0{0, 0}, uv1{1, 1};
  float fill = image.fillAmount();
  if (image.fill() == Image::Fill::Horizontal) {
    // Quad and texture coordinates shrink together, so the picture is cropped, not squeezed. A
    // fill of 0.25 on a 200 pixel width draws 50 pixels showing the left quarter.
    b.x = a.x + (b.x - a.x) * fill;
    uv1.x = fill;
  } else if (image.fill() == Image::Fill::Vertical) {
    a.y = b.y - (b.y - a.y) * fill;  // fills from the bottom up
    // Texture v grows downwards here, so a fill of 0.25 starts at 0.75 and shows the bottom
    // quarter.
    uv0.y = 1.0f - fill;
  }
  g.quad(a, b, c, texture, uv0, uv1);
}

void paintText(Canvas2D& g, const Text& text, const Rect& r, float scale) {
  ImVec2 a = g.min(r), b = g.max(r);
  // Two scales apply: canvas units to layout pixels, then layout to draw-list pixels. Size 20 at
  // scale 1.5 and stretch 2 is drawn at 60.
  g.text(text.text, float(text.fontSize) * scale * g.fontScale(), a, sizeOf(a, b), text.alignmentFactors(), text.color);
}

void paintToggle(Canvas2D& g, const Toggle& toggle, const Rect& r) {
  if (toggle.graphic) return;  // the scene draws it with its own images
  float side = std::min(r.width, r.height);
  // A square at the left edge, centred vertically: a 200x40 rectangle gets a 40 pixel box, and its
  // mark is inset by 8.8 on each side.
  Rect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
  Color tint = stateTint(toggle.object());
  g.quad(g.min(box), g.max(box), times({0.95f, 0.95f, 0.95f, 1}, tint));
  if (toggle.isOn()) {
    float inset = side * 0.22f;
    Rect mark{box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset};
    g.quad(g.min(mark), g.max(mark), times({0.15f, 0.15f, 0.15f, 1}, tint));
  }
}

void paintSlider(Canvas2D& g, const Slider& slider, const Rect& r) {
  Color tint = stateTint(slider.object());
  ImVec2 a = g.min(r), b = g.max(r);
  g.quad(a, b, times(slider.backgroundColor, tint));
  // The fill is painted over the full-width background, up to the split that also centres the
  // handle.
  float split = a.x + (b.x - a.x) * slider.normalizedValue();
  g.quad(a, {split, b.y}, times(slider.fillColor, tint));
  if (slider.showHandle) {
    // A bar 40 pixels high gets a handle 24 wide. At either end of the range half the handle lies
    // outside the bar.
    float half = std::max(4.0f, (b.y - a.y) * 0.3f);
    g.quad({split - half, a.y - 2}, {split + half, b.y + 2}, times(slider.handleColor, tint));
  }
}

void paintDropdown(Canvas2D& g, const Dropdown& dropdown, const Rect& r, float scale) {
  Color tint = stateTint(dropdown.object());
  ImVec2 a = g.min(r), b = g.max(r);
  if (!dropdown.image()) g.quad(a, b, times(dropdown.backgroundColor, tint));
  float pad = (b.y - a.y) * 0.25f;
  float size = float(dropdown.fontSize) * scale * g.fontScale();
  ImVec2 textMin{a.x + pad, a.y};
  // The width left out covers the left padding, the arrow's space, and a pad on both sides of the
  // arrow, so the caption's box ends before the arrow.
  g.text(dropdown.caption(), size, textMin, {b.x - a.x - 3 * pad - size, b.y - a.y}, {0.0f, 0.5f}, dropdown.textColor);
  g.arrowDown({b.x - pad - size * 0.5f, (a.y + b.y) * 0.5f}, size * 0.4f, dropdown.textColor);
}

void paintDropdownList(Canvas2D& g, const Dropdown& dropdown, float scale) {
  float size = float(dropdown.fontSize) * scale * g.fontScale();
  for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
    Rect item = dropdown.itemRect(i);
    ImVec2 a = g.min(item), b = g.max(item);
    // A value that matches no index simply leaves every row in the plain background colour.
    g.quad(a, b, i == dropdown.value() ? dropdown.highlightColor : dropdown.backgroundColor);
    g.outline(a, b, {0.5f, 0.5f, 0.5f, 1});
    float pad = (b.y - a.y) * 0.25f;
    g.text(dropdown.options[static_cast<std::size_t>(i)], size, {a.x + pad, a.y}, {b.x - a.x - 2 * pad, b.y - a.y},
           {0.0f, 0.5f}, dropdown.textColor);
  }
}

void paintGui(Canvas2D& g, const Gui& gui, const WidgetPainter::TextureLookup& textures) {
  for (const GuiCommand& c : gui.commands()) {
    // These rectangles already count from the top left, so they must not go through the flipping
    // min and max.
    ImVec2 a = g.guiMin(c.rect), b = g.guiMax(c.rect);
    float size = float(c.fontSize) * g.fontScale();
    ImTextureID texture = !c.texture.empty() && textures ? textures(c.texture.name) : nullptr;
    switch (c.kind) {
      case GuiCommand::Kind::Texture:
      case GuiCommand::Kind::SliderTrack:
      case GuiCommand::Kind::SliderThumb: {
        // Pressing darkens the colour but leaves its alpha alone.
        Color tint = c.pressed ? times(c.color, {0.8f, 0.8f, 0.8f, 1}) : c.color;
        g.quad(a, b, tint, texture);
        break;
      }
      case GuiCommand::Kind::Label:
        g.text(c.text, size, a, sizeOf(a, b), {0.0f, 1.0f}, c.color);
        break;
      case GuiCommand::Kind::Button:
        g.quad(a, b, c.pressed ? Color{0.45f, 0.45f, 0.45f, 0.9f} : Color{0.25f, 0.25f, 0.25f, 0.85f});
        g.outline(a, b, {0.7f, 0.7f, 0.7f, 1});
        g.text(c.text, size, a, sizeOf(a, b), {0.5f, 0.5f}, c.color);
        break;
    }
  }
}

}  // namespace

void WidgetPainter::paint(World& world, ImDrawList* drawList, ImFont* font, vec2 screenPixels) const {
  if (!drawList) return;
  // ImGui::GetFont needs a current context. Without one the font stays null, and text and key
  // badges are left out while shapes are still drawn.
  if (!font && ImGui::GetCurrentContext()) font = ImGui::GetFont();
  vec2 layoutSize = screenSize(world);
  if (layoutSize.x <= 0 || layoutSize.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) return;
  Canvas2D g(drawList, font, layoutSize, screenPixels);
  const InputSystem* input = inputOf(world);
  // Follows the device used last, so key badges and touch-only images switch when the player
  // changes device. With no input system the touch look is drawn.
  const bool keyboard = input && input->lastDevice() == InputSystem::Device::KeyboardMouse;

  std::vector<PlacedWidget> placed = placeWidgets(world);
  // Holds pointers into placed, which must therefore not grow or be reordered until the lists are
  // painted.
  std::vector<const PlacedWidget*> openLists;
  for (const PlacedWidget& p : placed) {
    if (auto* image = dynamic_cast<const Image*>(p.widget))
      paintImage(g, *image, p.rect, sprites_, keyboard);
    else if (auto* text = dynamic_cast<const Text*>(p.widget))
      paintText(g, *text, p.rect, p.scale);
    else if (auto* toggle = dynamic_cast<const Toggle*>(p.widget))
      paintToggle(g, *toggle, p.rect);
    else if (auto* slider = dynamic_cast<const Slider*>(p.widget))
      paintSlider(g, *slider, p.rect);
    else if (auto* dropdown = dynamic_cast<const Dropdown*>(p.widget)) {
      paintDropdown(g, *dropdown, p.rect, p.scale);
      // Only drop-downs are pushed, which is what allows the static_cast when the lists are
      // painted.
      if (dropdown->expanded()) openLists.push_back(&p);
    }
  }
  // Open lists lie over every canvas.
  for (const PlacedWidget* p : openLists) paintDropdownList(g, *static_cast<const Dropdown*>(p->widget), p->scale);
  if (auto* ui = world.system<UiSystem>()) paintGui(g, ui->gui(), textures_);
}

void paintWidgets(World& world, ImDrawList* drawList, ImFont* font, vec2 screenSize) {
  // Built once, on the first call, and shared by later ones; paint is const and leaves it
  // unchanged.
  static const WidgetPainter plain;
  plain.paint(world, drawList, font, screenSize);
}

}  // namespace engine
