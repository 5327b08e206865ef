#pragma once
// Real frame times for the windowed game, and a cap on the frame rate for drivers that do not
// wait for the display (a software renderer under a virtual display swaps at once, whatever
// it says about vsync).
namespace app {

class FramePacer {
 public:
  // `vsync`: the driver accepted a synced swap. It is trusted only while frames really come at
  // about the display rate or slower; faster than that, the cap applies.
  explicit FramePacer(bool vsync, double framesPerSecond = 60.0);

  // Seconds since the previous call (the first call: since construction).
  float tick();
  // Sleeps until the next frame is due, unless the swap is already keeping time.
  void waitForNextFrame();

 private:
  double now() const;
  bool vsync_;
  double period_;
  double last_;
  double nextDue_;
  double lastWake_;
  double averageInterval_;
};

}  // namespace app
