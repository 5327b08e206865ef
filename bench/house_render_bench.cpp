// Frame time of the real house drawn through the GL backend at 1280 x 720 with the HUD, from
// seven fixed places a player stands, at each quality level. Needs a display: run under
// xvfb-run -a -s "-screen 0 1280x720x24" (software GL there; LP_NUM_THREADS sets its threads).
// The world is played to the morning's hand-over once, then only drawn: every view sees the
// same house, so views and levels compare. Medians, not means: a software renderer's odd slow
// frame pulls a mean about. scripts/house_render_table.py turns the JSON output into a table.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/support/gl_bench.h"
#include "bench/support/house_views.h"
#include "engine/render/render_system.h"

namespace {

using bench_support::HouseStage;
using bench_support::kHouseViewpoints;
using bench_support::median;

// Args: quality level, viewpoint. "render" is the renderer's work finished on the GPU; "frame"
// adds the swap (under Xvfb a copy of the window), what the player waits for.
void BM_HouseView(benchmark::State& state) {
  HouseStage* s = HouseStage::shared();
  if (!s) {
    state.SkipWithError("no display (run under xvfb-run), or the house never handed over control");
    return;
  }
  s->world().system<engine::RenderSystem>()->setQualityLevel(int(state.range(0)));
  const bench_support::Viewpoint& view = kHouseViewpoints[std::size_t(state.range(1))];
  if (!s->look(view)) {
    state.SkipWithError("the house shows no camera");
    return;
  }
  state.SetLabel(view.name);

  using clock = std::chrono::steady_clock;
  std::vector<double> renderMs, frameMs;
  for (int warm = 0; warm < 5; ++warm) {
    s->draw();
    s->window().swap();
  }
  std::uint64_t shadowFacesBefore = s->renderer().lastFrame().shadowFacesDrawn;
  for (auto _ : state) {
    auto t0 = clock::now();
    s->draw();
    glFinish();
    auto t1 = clock::now();
    s->window().swap();
    auto t2 = clock::now();
    renderMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    frameMs.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
  }
  state.counters["render_median_ms"] = median(renderMs);
  state.counters["frame_median_ms"] = median(frameMs);
  state.counters["draws"] = s->renderer().lastFrame().drawItems;
  state.counters["batch_draws"] = s->renderer().lastFrame().batchDraws;
  state.counters["evicted"] = double(s->world().system<engine::RenderSystem>()->staticBatches().evictedCount());
  state.counters["point_lights"] = s->renderer().lastFrame().pointLights;
  // Shadow map faces drawn during the timed frames: 0 while nothing in the lamps' reach moves.
  state.counters["shadow_faces"] = double(s->renderer().lastFrame().shadowFacesDrawn - shadowFacesBefore);
}

void houseViews(benchmark::internal::Benchmark* b) {
  for (int level = 0; level < 3; ++level)
    for (int view = 0; view < int(kHouseViewpoints.size()); ++view) b->Args({level, view});
}

BENCHMARK(BM_HouseView)->Apply(houseViews)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
