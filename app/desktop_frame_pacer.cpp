#include "app/desktop_frame_pacer.h"

#include <algorithm>

#include <SDL.h>

namespace app {

FramePacer::FramePacer(double framesPerSecond) : period_(1.0 / framesPerSecond), last_(now()), nextDue_(last_ + period_) {}

double FramePacer::now() const {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

float FramePacer::tick() {
  double t = now();
  float dt = float(t - last_);
  last_ = t;
  return dt;
}

void FramePacer::waitForNextFrame() {
  double t = now();
  if (t < nextDue_) {
    // SDL_Delay is coarse; sleep short of the deadline and spin the rest.
    double wait = nextDue_ - t;
    if (wait > 0.002) SDL_Delay(Uint32((wait - 0.001) * 1000.0));
    while (now() < nextDue_) {
    }
  }
  // After a long frame start afresh rather than rushing to catch up.
  nextDue_ = std::max(nextDue_, now()) + period_;
}

}  // namespace app
