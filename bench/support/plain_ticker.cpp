/*
 * Keeps the concrete ticker out of its callers' sight, so they reach its counter through
 * PlainBase's virtual calls.
 */
#include "bench/support/plain_ticker.h"

#include <cstdint>

namespace bench {

namespace {
struct PlainTicker final : PlainBase {
  std::uint64_t ticks = 0;
  void update() override { ticks += 1; }
  void fixedUpdate() override { ticks += 2; }
};
}  // namespace

std::unique_ptr<PlainBase> makePlainTicker() { return std::make_unique<PlainTicker>(); }

}  // namespace bench
