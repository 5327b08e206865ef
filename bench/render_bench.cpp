// Frame time of the sample render scene drawn through the GL backend at 1280 x 720, per quality
// level. Needs a display: run under xvfb-run -a -s "-screen 0 1280x720x24" (software GL there).
// Each iteration is one frame; the median frame time is reported as a counter, since a software
// renderer's mean is pulled about by the odd slow frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/gl_bench.h"
#include "engine/core/world.h"
#include "engine/io/scene_manager.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Stage {
  std::unique_ptr<engine::gl::GlWindow> window;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::gl::FrameRenderer> renderer;
};

using bench_support::median;

Stage* stage() {
  static std::unique_ptr<Stage> s = [] {
    if (!engine::gl::displayAvailable()) return std::unique_ptr<Stage>();
    auto st = std::make_unique<Stage>();
    st->window = bench_support::openBenchWindow(kWidth, kHeight);
    st->world = std::make_unique<engine::World>(1);
    engine::EngineOptions eo;
    eo.contentDir = LH_CONTENT_DIR;
    eo.headless = false;
    engine::installEngine(*st->world, eo);
    st->world->system<engine::SceneManager>()->loadNow(*st->world, "sample_render");
    st->world->system<engine::RenderSystem>()->setViewportSize(kWidth, kHeight);
    st->renderer = std::make_unique<engine::gl::FrameRenderer>(LH_CONTENT_DIR);
    return st;
  }();
  return s.get();
}

// Arg: the quality level. "render" is the renderer's work finished on the GPU; "frame" adds the
// world's frame and the swap, what the player waits for.
void BM_SampleSceneFrame(benchmark::State& state) {
  Stage* s = stage();
  if (!s) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  s->world->system<engine::RenderSystem>()->setQualityLevel(int(state.range(0)));
  using clock = std::chrono::steady_clock;
  std::vector<double> renderMs, frameMs;
  for (int warm = 0; warm < 5; ++warm) {
    s->renderer->render(*s->world, kWidth, kHeight, 1.0f / 60);
    s->window->swap();
  }
  for (auto _ : state) {
    auto t0 = clock::now();
    s->world->frame(1.0f / 60);
    auto t1 = clock::now();
    s->renderer->render(*s->world, s->window->drawableWidth(), s->window->drawableHeight(), 1.0f / 60);
    glFinish();
    auto t2 = clock::now();
    s->window->swap();
    auto t3 = clock::now();
    renderMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    frameMs.push_back(std::chrono::duration<double, std::milli>(t3 - t0).count());
  }
  double frame = median(frameMs);
  state.counters["render_median_ms"] = median(renderMs);
  state.counters["frame_median_ms"] = frame;
  state.counters["fps_at_median"] = frame > 0 ? 1000.0 / frame : 0.0;
  state.counters["draws"] = s->renderer->lastFrame().drawItems;
  state.counters["point_lights"] = s->renderer->lastFrame().pointLights;
}

BENCHMARK(BM_SampleSceneFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
