/*
 * Builds one windowed house on first request, plays it until the player has control, and hands the
 * same stage to every later caller. A caller poses it with look() and renders it with draw().
 * Neither steps the world, so a pose holds until something else moves the camera.
 */
#include "bench/support/house_views.h"

#include "bench/support/gl_bench.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/gl/imgui_renderer.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_system.h"

namespace bench_support {

HouseStage* HouseStage::shared() {
  // A nullptr result is kept too, so a failed start is not tried again in this process.
  static std::unique_ptr<HouseStage> s = []() -> std::unique_ptr<HouseStage> {
    if (!engine::gl::displayAvailable()) return nullptr;
    std::unique_ptr<HouseStage> st(new HouseStage);
    st->window_ = bench_support::openBenchWindow(kWidth, kHeight);
    st->house_ = std::make_unique<House>();
    engine::World& world = *st->house_->world;
    world.system<engine::RenderSystem>()->setViewportSize(kWidth, kHeight);
    if (auto* input = engine::inputOf(world)) input->setScreenSize(kWidth, kHeight);
    if (!st->house_->playUntilControl()) return nullptr;
    st->renderer_ = std::make_unique<engine::gl::FrameRenderer>(LH_CONTENT_DIR);
    // The captured raw pointers stay good because the stage lives on the heap and owns both the
    // renderer and the painter.
    auto lookup = [r = st->renderer_.get()](const std::string& name) {
      return engine::gl::toImTexture(r->textures().get(name));
    };
    st->painter_.setSpriteLookup(lookup);
    st->painter_.setTextureLookup(lookup);
    st->renderer_->setOverlayPainter([p = &st->painter_](engine::World& w, ImDrawList* dl, ImFont* font,
                                                         engine::vec2 size) { p->paint(w, dl, font, size); });
    return st;
  }();
  return s.get();
}

bool HouseStage::look(const Viewpoint& view) {
  engine::Camera* camera = world().system<engine::RenderSystem>()->displayedCamera(world().scene());
  if (!camera) return false;
  // The player is carried along, so his own body stays around the eye (unseen from inside).
  if (engine::Object* player = world().scene().findPath("Player")) {
    // Measured before either object moves. With the camera 0.8 above the player, an eye at y 2.17
    // puts him at 1.37.
    engine::vec3 offset = camera->transform().position() - player->transform().position();
    player->transform().setPosition(view.eye - offset);
  }
  // Set after the player, so the camera ends exactly at the eye even if moving him carried it
  // along.
  camera->transform().setPositionAndRotation(view.eye, engine::lookRotation(view.target - view.eye));
  return true;
}

void HouseStage::draw() { renderer_->render(world(), kWidth, kHeight, 1.0f / 60); }

}  // namespace bench_support
