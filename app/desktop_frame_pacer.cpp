#include "app/desktop_frame_pacer.h"

#include <algorithm>

#include <SDL.h>

namespace app {

FramePacer::FramePacer(bool vsync, double framesPerSecond)
    : vsync_(vsync),
      period_(1.0 / framesPerSecond),
      last_(now()),
      nextDue_(last_ + period_),
      lastWake_(last_),
      averageInterval_(period_) {}

double FramePacer::now() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

float FramePacer::tick() {
  double t = now();
  float dt = float(t - last_);
  last_ = t;
  return dt;
}

void FramePacer::waitForNextFrame() {
  double t = now();
  averageInterval_ = 0.9 * averageInterval_ + 0.1 * (t - lastWake_);
  if (vsync_ && averageInterval_ > 0.8 * period_) {
    // The swap is waiting for the display: sleeping here as well would only miss refreshes.
    nextDue_ = t + period_;
    lastWake_ = t;
    return;
  }
  if (t < nextDue_) {
    // SDL_Delay is coarse; sleep short of the deadline and spin the rest.
    double wait = nextDue_ - t;
    if (wait > 0.002) SDL_Delay(Uint32((wait - 0.001) * 1000.0));
    while (now() < nextDue_) {}
  }
  // After a long frame start afresh rather than rushing to catch up.
  lastWake_ = now();
  nextDue_ = std::max(nextDue_, lastWake_) + period_;
}

}  // namespace app
