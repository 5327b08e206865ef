/*
 * Splits each frame's time among phases by charging the time since the last mark to whichever
 * phase is current. beginFrame clears the totals and sets the mark, enter and leave charge the
 * elapsed time before they switch phase, and endFrame charges the remainder and stores the frame.
 * summary later turns the stored frames into medians, 99th percentiles and means in milliseconds.
 */
#include "engine/core/frame_profiler.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string_view framePhaseName(FramePhase phase) {
  static constexpr std::array<std::string_view, kFramePhaseCount> kNames{
      "input",     "fixed update", "physics", "triggers", "agents",     "particles", "update",
      "sequences", "late update",  "gui",     "destroys", "scene load", "other"};
  return kNames[std::size_t(phase)];
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The rank may be fractional: 4 values at p 0.5 give 1.5, halfway between values[1] and
  // values[2].
  double rank = std::clamp(p, 0.0, 1.0) * double(values.size() - 1);
  auto below = std::size_t(std::floor(rank));
  // At p = 1, below is already the last index, so the upper neighbour stays there instead of
  // reading past the end.
  std::size_t above = std::min(below + 1, values.size() - 1);
  double t = rank - double(below);
  return values[below] + (values[above] - values[below]) * t;
}

void FrameProfiler::beginFrame() {
  current_.fill(0);
  phase_ = FramePhase::Other;
  inFrame_ = true;
  mark_ = Clock::now();
}

void FrameProfiler::endFrame() {
  if (!inFrame_) return;
  charge(Clock::now());
  inFrame_ = false;
  record(current_);
}

void FrameProfiler::charge(Clock::time_point now) {
  current_[std::size_t(phase_)] += std::chrono::duration<double>(now - mark_).count();
  mark_ = now;
}

FramePhase FrameProfiler::enter(FramePhase phase) {
  FramePhase previous = phase_;
  // Outside a frame only the phase changes, as mark_ then belongs to no running frame.
  if (inFrame_) charge(Clock::now());
  phase_ = phase;
  return previous;
}

void FrameProfiler::leave(FramePhase previous) {
  if (inFrame_) charge(Clock::now());
  phase_ = previous;
}

void FrameProfiler::record(const PhaseSeconds& frame) { frames_.push_back(frame); }

FrameProfiler::Summary FrameProfiler::summary() const {
  auto rowOf = [&](FramePhase phase, auto secondsOf) {
    std::vector<double> ms;
    ms.reserve(frames_.size());
    double sum = 0;
    for (const PhaseSeconds& f : frames_) {
      ms.push_back(secondsOf(f) * 1000.0);
      sum += ms.back();
    }
    double mean = ms.empty() ? 0 : sum / double(ms.size());
    // Braced initialisers run left to right, so the median's copy of ms is made before the move.
    return Row{phase, percentile(ms, 0.5), percentile(std::move(ms), 0.99), mean};
  };
  Summary s;
  s.frames = frames_.size();
  for (std::size_t i = 0; i < kFramePhaseCount; ++i)
    s.phases.push_back(rowOf(FramePhase(i), [i](const PhaseSeconds& f) { return f[i]; }));
  // Phases are added up per frame before ranking, so this median need not equal the sum of the
  // phase medians.
  s.frame = rowOf(FramePhase::Count, [](const PhaseSeconds& f) {
    double total = 0;
    for (double v : f) total += v;
    return total;
  });
  return s;
}

}  // namespace engine
