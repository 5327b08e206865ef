// Frame cost of the component loop: 2,000 objects with 3 components each, one fixed step and one
// update per frame, beside a plain loop of virtual calls over the same number of objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/plain_ticker.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kPerObject = 3;
constexpr float kFrame = 0.02f;  // exactly one fixed step per frame

// The same small piece of work in both loops, so only the dispatch differs.
class Ticker final : public engine::Component {
  COMPONENT_TYPE(Ticker)
 public:
  std::uint64_t ticks = 0;
  void update() override { ticks += 1; }
  void fixedUpdate() override { ticks += 2; }
};

// Items processed = component calls; the time per call is 1 / items_per_second.
void setPerCallCounter(benchmark::State& state, double callsPerIteration) {
  state.SetItemsProcessed(static_cast<int64_t>(double(state.iterations()) * callsPerIteration));
}

void BM_WorldFrame(benchmark::State& state) {
  engine::World world(1);
  for (int i = 0; i < kObjects; ++i) {
    engine::Object* o = world.scene().createObject("Obj");
    for (int k = 0; k < kPerObject; ++k) o->addComponent<Ticker>();
  }
  world.frame(kFrame);  // starts
  for (auto _ : state) world.frame(kFrame);
  setPerCallCounter(state, 2.0 * kObjects * kPerObject);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
  // The concrete class lives in another file so the compiler cannot see through the calls.
  std::vector<std::unique_ptr<bench::PlainBase>> items;
  for (int i = 0; i < kObjects * kPerObject; ++i) items.push_back(bench::makePlainTicker());
  for (auto _ : state) {
    for (auto& p : items) p->fixedUpdate();
    for (auto& p : items) p->update();
    benchmark::ClobberMemory();
  }
  setPerCallCounter(state, 2.0 * kObjects * kPerObject);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
