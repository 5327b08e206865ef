#pragma once
// The immediate-mode pass: components draw and ask for controls from onGUI() in pixel
// coordinates from the top left of the screen. Each frame's calls are kept as a list of draw
// commands (the painter draws them over the canvases; tests read them). Controls are worked by
// any finger: a finger that lands on a control owns it until it lifts. Controls are told apart
// by the order they are asked for within the pass.
//
//   void SensitivitySlider::onGUI() {
//     Gui& gui = Gui::of(world());
//     hSliderValue = gui.horizontalSlider({x, y, w, h}, hSliderValue, 10, 600, {.thumbWidth = half * 0.06f});
//   }
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/input/touch.h"

namespace engine {

class World;

struct GuiCommand {
  enum class Kind { Texture, Label, Button, SliderTrack, SliderThumb };
  Kind kind = Kind::Label;
  Rect rect;              // pixels from the top left
  std::string text;       // Label, Button
  TextureName texture{};  // Texture, slider parts (may be empty: flat colour)
  Color color;
  FontName font{};
  int fontSize = 14;
  bool pressed = false;  // Button, SliderThumb: a finger holds it
};

struct GuiSliderStyle {
  float thumbWidth = 0;  // pixels; 0: as wide as the slider is high
  TextureName track{};
  TextureName thumb{};
  Color trackColor{0.3f, 0.3f, 0.3f, 1.0f};
  Color thumbColor{0.9f, 0.9f, 0.9f, 1.0f};
};

class Gui {
 public:
  // The world's immediate-mode pass (the widget system's); throws std::logic_error without one.
  static Gui& of(World& world);

  void setFont(FontName font) { font_ = std::move(font); }
  const FontName& font() const { return font_; }
  void setFontSize(int size) { fontSize_ = size; }
  void setColor(Color c) { color_ = c; }  // tint of what follows

  void drawTexture(Rect r, const TextureName& texture);
  void label(Rect r, std::string_view text);
  // True in the frame a finger that landed on it lifts over it.
  bool button(Rect r, std::string_view label);
  // The slider's value after this frame's finger; the thumb travels the width minus its own.
  float horizontalSlider(Rect r, float value, float min, float max, const GuiSliderStyle& style = {});

  // Automatic layout: controls stack down an area, as wide as it, spacing kLayoutSpacing apart.
  static constexpr float kLayoutSpacing = 4.0f;
  static constexpr float kLayoutLineHeight = 20.0f;
  void beginArea(Rect area);
  void endArea();
  bool button(std::string_view label, float minHeight = kLayoutLineHeight);

  const std::vector<GuiCommand>& commands() const { return commands_; }
  bool inPass() const { return inPass_; }

  // The widget system brackets each frame's pass with these.
  void beginPass(std::span<const Touch> touches, vec2 screenPixels);
  void endPass();

 private:
  struct Area {
    Rect rect;
    float cursor = 0;
  };
  // This frame's finger for control `id`: a landing inside `r` claims the control.
  const Touch* claim(int id, const Rect& r);
  vec2 toGui(vec2 screen) const { return {screen.x, screenHeight_ - screen.y}; }
  void push(GuiCommand::Kind kind, Rect r, std::string_view text = {}, const TextureName& texture = {},
            Color color = {}, bool pressed = false);

  std::vector<Touch> touches_;
  float screenHeight_ = 0;
  std::vector<GuiCommand> commands_;
  std::vector<Area> areas_;
  FontName font_;
  int fontSize_ = 14;
  Color color_{1, 1, 1, 1};
  bool inPass_ = false;
  int nextId_ = 0;
  int activeId_ = -1;  // the control a finger owns
  int activeFinger_ = -1;
  bool activeSeen_ = false;
  float grab_ = 0;  // slider: finger x minus thumb left
};

}  // namespace engine
