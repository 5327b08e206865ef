#pragma once
// The real house in a window, played to the morning's hand-over, with the renderer and the HUD
// painter the game uses, and seven fixed places a player stands: what the house render
// benchmark times and the view screenshots show.
#include <array>
#include <memory>

#include "bench/support/game_world.h"
#include "engine/core/math.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/ui/widget_painter.h"

namespace bench_support {

// Where the eye stands and what it looks at; the eye is at standing height (2.17 above the
// floor) in the rooms of tools/house/layout.py.
struct Viewpoint {
  const char* name;
  engine::vec3 eye;
  engine::vec3 target;
};

inline constexpr std::array<Viewpoint, 7> kHouseViewpoints{{
    {"bedroom", {8.5f, 5.77f, 8.5f}, {1.5f, 4.6f, 1.5f}},
    {"hall", {15.0f, 2.17f, 1.2f}, {15.0f, 1.6f, 9.5f}},
    {"kitchen", {21.0f, 2.17f, 5.0f}, {29.5f, 1.2f, 5.0f}},
    {"stairhall", {15.0f, 2.17f, 10.8f}, {15.0f, 3.2f, 19.5f}},
    {"cellar", {15.0f, -1.43f, 1.5f}, {15.0f, -2.6f, 19.0f}},
    {"attic", {15.0f, 9.37f, 18.5f}, {15.0f, 8.4f, 1.0f}},
    {"yard", {15.0f, 2.17f, 34.0f}, {15.0f, 3.5f, 10.0f}},
}};

class HouseStage {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

  // nullptr without a display, or when the house never hands over control.
  static HouseStage* shared();

  engine::World& world() { return *house_->world; }
  engine::gl::GlWindow& window() { return *window_; }
  engine::gl::FrameRenderer& renderer() { return *renderer_; }
  // Puts the shown camera at the viewpoint; false when the house shows no camera.
  bool look(const Viewpoint& view);
  // Draws one frame of the world as it stands (the world is not stepped).
  void draw();

 private:
  HouseStage() = default;
  std::unique_ptr<engine::gl::GlWindow> window_;
  std::unique_ptr<House> house_;
  std::unique_ptr<engine::gl::FrameRenderer> renderer_;
  engine::WidgetPainter painter_;
};

}  // namespace bench_support
