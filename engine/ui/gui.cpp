/*
 * Runs immediate-mode controls against one frame's touches and records what they look like as draw
 * commands. beginPass resets the commands and the id counter, controls then take ids in call
 * order, and endPass decides whether the active control keeps its finger. Only that ownership and
 * the slider's grab offset carry over between passes, so a control must get the same id each frame
 * while it is held.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

Gui& Gui::of(World& world) {
  if (auto* ui = world.system<UiSystem>()) return ui->gui();
  throw std::logic_error("the world has no UiSystem, so there is no immediate-mode pass");
}

void Gui::beginPass(std::span<const Touch> touches, vec2 screenPixels) {
  touches_.assign(touches.begin(), touches.end());
  screenHeight_ = screenPixels.y;
  commands_.clear();
  areas_.clear();
  inPass_ = true;
  nextId_ = 0;
  activeSeen_ = false;
}

void Gui::endPass() {
  inPass_ = false;
  // A control that was not asked for this pass, or whose finger is gone, lets go.
  bool fingerLive = false;
  for (const Touch& t : touches_) fingerLive = fingerLive || (t.fingerId == activeFinger_ && !t.finished());
  // Release waits until the pass is over, so the owning control still sees its finger's final
  // phase and a button can report the click.
  if (!activeSeen_ || !fingerLive) {
    activeId_ = -1;
    activeFinger_ = -1;
  }
}

void Gui::push(GuiCommand::Kind kind, Rect r, std::string_view text, const TextureName& texture, Color color,
               bool pressed) {
  // The text is copied, so the caller's view need not outlive the call. Font and size are stored
  // as they are now, so later changes affect only later commands.
  commands_.push_back({kind, r, std::string(text), texture, color, font_, fontSize_, pressed});
}

const Touch* Gui::claim(int id, const Rect& r) {
  // The owner keeps its finger even outside the rectangle, which lets a slider drag continue past
  // its edges.
  if (activeId_ == id) {
    activeSeen_ = true;
    for (const Touch& t : touches_)
      if (t.fingerId == activeFinger_) return &t;
    return nullptr;
  }
  // One control is active at a time; other landings are ignored while it is held.
  if (activeId_ >= 0) return nullptr;
  for (const Touch& t : touches_)
    if (t.phase == TouchPhase::Began && r.contains(toGui(t.position))) {
      activeId_ = id;
      activeFinger_ = t.fingerId;
      activeSeen_ = true;
      return &t;
    }
  return nullptr;
}

void Gui::drawTexture(Rect r, const TextureName& texture) { push(GuiCommand::Kind::Texture, r, {}, texture, color_); }

void Gui::label(Rect r, std::string_view text) { push(GuiCommand::Kind::Label, r, text, {}, color_); }

bool Gui::button(Rect r, std::string_view text) {
  int id = nextId_++;
  const Touch* t = claim(id, r);
  // Lifting outside the rectangle ends the hold without a click.
  bool clicked = t && t->phase == TouchPhase::Ended && r.contains(toGui(t->position));
  push(GuiCommand::Kind::Button, r, text, {}, color_, t && !t->finished());
  return clicked;
}

float Gui::horizontalSlider(Rect r, float value, float min, float max, const GuiSliderStyle& style) {
  int id = nextId_++;
  // min may exceed max for a slider that runs backwards, but std::clamp needs its bounds in order.
  float lo = std::min(min, max), hi = std::max(min, max);
  value = std::clamp(value, lo, hi);
  float thumbWidth = std::min(style.thumbWidth > 0 ? style.thumbWidth : r.height, r.width);
  float travel = r.width - thumbWidth;
  // Equal bounds would divide by zero, so the thumb then stays at the left.
  auto thumbLeft = [&](float v) { return r.x + (max == min ? 0.0f : (v - min) / (max - min)) * travel; };

  // Must be read before claim, which sets activeId_ on the landing frame.
  bool firstFrame = activeId_ != id;
  const Touch* t = claim(id, r);
  if (t && travel > 0) {
    float x = toGui(t->position).x;
    if (firstFrame) {
      // Grabbing the thumb keeps the finger where it took hold; the track jumps the thumb's middle there.
      float left = thumbLeft(value);
      // With x 0, width 100, thumb 20 and range 0 to 10, value 5 puts the thumb at 40. Landing at
      // 50 stores 10 and leaves the value at 5; landing at 90 also stores 10, but moves the thumb
      // to 80 and the value to 10.
      grab_ = x >= left && x <= left + thumbWidth ? x - left : thumbWidth * 0.5f;
    }
    float left = std::clamp(x - grab_, r.x, r.x + travel);
    value = std::clamp(lerp(min, max, (left - r.x) / travel), lo, hi);
  }
  bool held = t && !t->finished();
  push(GuiCommand::Kind::SliderTrack, r, {}, style.track, style.trackColor);
  // Placed from the updated value, so the thumb follows the finger in the same frame.
  push(GuiCommand::Kind::SliderThumb, {thumbLeft(value), r.y, thumbWidth, r.height}, {}, style.thumb, style.thumbColor,
       held);
  return value;
}

void Gui::beginArea(Rect area) { areas_.push_back({area, 0}); }

void Gui::endArea() {
  if (areas_.empty()) throw std::logic_error("Gui::endArea without beginArea");
  areas_.pop_back();
}

bool Gui::button(std::string_view text, float minHeight) {
  if (areas_.empty()) throw std::logic_error("Gui::button(label) lays out inside beginArea / endArea");
  Area& area = areas_.back();
  float height = std::max(minHeight, kLayoutLineHeight);
  Rect r{area.rect.x, area.rect.y + area.cursor, area.rect.width, height};
  // Moves the cursor past this button and its gap: two default buttons start at 0 and 24.
  area.cursor += height + kLayoutSpacing;
  return button(r, text);
}

}  // namespace engine
