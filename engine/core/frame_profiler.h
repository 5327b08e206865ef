#pragma once
// Where the frame's time goes, phase by phase, for `lockedhouse --headless --profile`. The world
// marks its phases with ProfileScope; a system may mark a part of its own work (physics marks its
// trigger pass). Each scope's time is its own: an inner scope's time is taken out of the outer
// one. When no profiler is installed, a scope is one null check and no clock is read; the times
// are only ever reported, never fed back into the game, so runs stay deterministic.
#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

enum class FramePhase {
  Input,        // systems' beginFrame: input snapshot, widget clicks
  FixedUpdate,  // pending starts and every fixedUpdate, per physics step
  Physics,      // the physics step: sync, Bullet, write-back
  Triggers,     // overlap search and trigger callbacks after each physics step
  Agents,       // navigation agents' step
  Particles,    // particle sprays' collision rays
  Update,       // pending starts and every update
  Sequences,    // sequences and delayed calls
  LateUpdate,   // systems' lateUpdate: animation, fades
  Gui,          // the immediate-mode widget pass
  Destroys,     // deferred destroys
  SceneLoad,    // a pending scene change
  Other,        // the rest of the frame (clocks, step loop, other systems)
  Count
};

inline constexpr std::size_t kFramePhaseCount = std::size_t(FramePhase::Count);

std::string_view framePhaseName(FramePhase phase);

// The value below which a share `p` (0..1) of `values` lies, interpolating between the two
// nearest ranks (the median of an even count is the mean of the middle two). 0 for no values.
double percentile(std::vector<double> values, double p);

class FrameProfiler {
 public:
  using Clock = std::chrono::steady_clock;
  using PhaseSeconds = std::array<double, kFramePhaseCount>;

  void beginFrame();
  void endFrame();
  // Makes `phase` the one being timed and returns the one that was (for leave).
  FramePhase enter(FramePhase phase);
  void leave(FramePhase previous);

  // One frame's seconds per phase (endFrame records through this; tests feed known samples).
  void record(const PhaseSeconds& frame);

  struct Row {
    FramePhase phase;
    double medianMs;
    double p99Ms;
    double meanMs;
  };
  // One row per phase in frame order, then the whole frame as the sum of its phases.
  struct Summary {
    std::vector<Row> phases;
    Row frame;
    std::size_t frames = 0;
  };
  Summary summary() const;
  std::size_t frames() const { return frames_.size(); }

 private:
  void charge(Clock::time_point now);

  std::vector<PhaseSeconds> frames_;
  PhaseSeconds current_{};
  FramePhase phase_ = FramePhase::Other;
  Clock::time_point mark_{};
  bool inFrame_ = false;
};

// Times the enclosed code as `phase` when a profiler is given.
class ProfileScope {
 public:
  ProfileScope(FrameProfiler* profiler, FramePhase phase) : profiler_(profiler) {
    if (profiler_) previous_ = profiler_->enter(phase);
  }
  ~ProfileScope() {
    if (profiler_) profiler_->leave(previous_);
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  FrameProfiler* profiler_;
  FramePhase previous_ = FramePhase::Other;
};

}  // namespace engine
