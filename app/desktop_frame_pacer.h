#pragma once
// Real frame times for the windowed game, and a cap on the frame rate for drivers that do not
// wait for the display (a software renderer under a virtual display swaps at once).
#include <cstdint>

namespace app {

class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60.0);

  // Seconds since the previous call (the first call: since construction).
  float tick();
  // Sleeps until the next frame is due. With a vsynced swap the deadline has usually passed by
  // the time this runs, so it does not sleep.
  void waitForNextFrame();

 private:
  double now() const;
  double period_;
  double last_;
  double nextDue_;
};

}  // namespace app
