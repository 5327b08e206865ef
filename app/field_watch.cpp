#include "app/field_watch.h"

#include <cmath>

#include "engine/core/world.h"

namespace app {

void FieldWatch::add(engine::World& world, engine::ProbePath path) {
  engine::readProbe(world, path);
  watched_.push_back({std::move(path), {}, false});
}

void FieldWatch::poll(engine::World& world) {
  for (auto& w : watched_) {
    nlohmann::json now = engine::readProbe(world, w.path).value_or(nullptr);
    if (w.printed && now == w.last) continue;
    // Game time to 0.1 ms: the float frame time leaves noise in the last digits.
    double t = std::round(world.time().time * 1e4) / 1e4;
    nlohmann::ordered_json line = {{"t", t}, {"watch", w.path.text}, {"value", now}};
    out_ << line.dump() << '\n';
    w.last = std::move(now);
    w.printed = true;
  }
  out_.flush();
}

}  // namespace app
