// What lighting the house costs: one frame of the house drawn through the GL backend at
// 1280 x 720 from a fixed eye in a few rooms, per quality level. "still" is a frame in which
// nothing moves (the shadow maps are kept); "moving" shifts a crate beside the eye every frame,
// so the room's shadow maps are redrawn each time, the worst case while a door swings or she
// walks through the room. Needs a display: run under xvfb-run -a -s "-screen 0 1280x720x24".
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/game_world.h"
#include "bench/support/gl_bench.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct View {
  const char* name;
  engine::vec3 eye;
  engine::vec3 angles;  // pitch, yaw, roll in degrees
};
// Eyes 2.2 above the floor, as the player's.
constexpr std::array<View, 5> kViews{{
    {"bedroom", {8.5f, 5.8f, 1.5f}, {10, -40, 0}},
    {"hall", {15, 2.2f, 1.2f}, {8, 0, 0}},
    {"kitchen", {21.5f, 2.2f, 1.5f}, {8, 45, 0}},
    {"cellar", {15, -1.4f, 1.5f}, {8, 0, 0}},
    {"yard", {15, 2.2f, 27}, {5, 180, 0}},
}};

struct Stage {
  std::unique_ptr<engine::gl::GlWindow> window;
  std::unique_ptr<bench_support::House> house;
  std::unique_ptr<engine::gl::FrameRenderer> renderer;
  engine::Camera* camera = nullptr;
  engine::Object* crate = nullptr;
};

using bench_support::median;

Stage* stage() {
  static std::unique_ptr<Stage> s = [] {
    if (!engine::gl::displayAvailable()) return std::unique_ptr<Stage>();
    auto st = std::make_unique<Stage>();
    st->window = bench_support::openBenchWindow(kWidth, kHeight);
    st->house = std::make_unique<bench_support::House>();
    // Past the first morning's black cover: under it the view is not drawn at all.
    if (!st->house->playUntilControl()) return std::unique_ptr<Stage>();
    engine::World& world = *st->house->world;
    world.system<engine::RenderSystem>()->setViewportSize(kWidth, kHeight);
    // A camera above every other: the frame shows the eye the benchmark puts it at.
    engine::Object* eye = world.scene().createObject("BenchEye");
    st->camera = eye->addComponent<engine::Camera>();
    st->camera->depth = 100;
    st->camera->nearClipPlane = 0.1f;
    st->camera->farClipPlane = 40;
    st->crate = world.scene().createObject("BenchCrate");
    st->crate->addComponent<engine::MeshRenderer>();
    st->renderer = std::make_unique<engine::gl::FrameRenderer>(LH_CONTENT_DIR);
    return st;
  }();
  return s.get();
}

// Args: the view, the quality level, 1 to move the crate every frame.
void BM_HouseLitFrame(benchmark::State& state) {
  Stage* s = stage();
  if (!s) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  const View& view = kViews[std::size_t(state.range(0))];
  s->house->world->system<engine::RenderSystem>()->setQualityLevel(int(state.range(1)));
  bool moving = state.range(2) != 0;
  s->camera->transform().setPosition(view.eye);
  s->camera->transform().setEulerAngles(view.angles);
  engine::vec3 cratePlace = view.eye + s->camera->transform().forward() * 2.5f - engine::vec3(0, 1.6f, 0);
  s->crate->transform().setPosition(cratePlace);
  for (int warm = 0; warm < 5; ++warm) {
    s->renderer->render(*s->house->world, kWidth, kHeight, 1.0f / 60);
    s->window->swap();
  }
  using clock = std::chrono::steady_clock;
  std::vector<double> renderMs;
  int frame = 0;
  for (auto _ : state) {
    if (moving) s->crate->transform().setPosition(cratePlace + engine::vec3(0.01f * float(++frame % 50), 0, 0));
    auto t0 = clock::now();
    s->renderer->render(*s->house->world, kWidth, kHeight, 1.0f / 60);
    glFinish();
    renderMs.push_back(std::chrono::duration<double, std::milli>(clock::now() - t0).count());
    s->window->swap();
  }
  state.SetLabel(std::string(view.name) + (moving ? " moving" : " still"));
  state.counters["render_median_ms"] = median(renderMs);
  state.counters["draws"] = s->renderer->lastFrame().drawItems;
}

void views(benchmark::internal::Benchmark* b) {
  for (int v = 0; v < int(kViews.size()); ++v)
    for (int q = 0; q < 3; ++q)
      for (int moving = 0; moving < 2; ++moving) b->Args({v, q, moving});
}

BENCHMARK(BM_HouseLitFrame)->Apply(views)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
