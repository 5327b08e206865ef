#pragma once
#include <cstdint>

namespace engine {

// The world's clocks. Game time is scaled by timeScale; real time is not. Nothing in the game
// reads the system clock: the front end or the headless runner feeds the frame time in.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;
  // Longest frame the world accepts; a longer stall (debugger, slow load) is clipped to this.
  static constexpr float kMaxFrameTime = 0.25f;
  static constexpr int kMaxStepsPerFrame = 8;

  float deltaTime = 0;  // scaled; inside a fixed step it reads fixedDeltaTime
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = kFixedDeltaTime;
  float timeScale = 1;
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // scaled seconds covered by fixed steps
  std::int64_t frameCount = 0;  // frames started so far; the current frame's number
  std::int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
