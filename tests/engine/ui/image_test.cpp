/*
 * Steps an Image through alpha fades in fixed frames and compares its alpha with the straight line
 * from the starting value to the target. The last argument of crossFadeAlpha picks the clock:
 * false follows the world's timeScale, true ignores it. The tests also pin down what ends a fade
 * early, and that the fill amount stays within 0 and 1.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

// Starts opaque, so fades begin at alpha 1. run() adds 0.5 before the cast so that a quotient just
// under a whole number does not lose a frame.
struct FadeWorld : UiWorld {
  Image* black = widget<Image>("Black", {0, 0, 1280, 720});
  FadeWorld() {
    black->setColor({0, 0, 0, 1});
    frame();
  }
  // Runs frames until `seconds` of real time have passed.
  void run(double seconds) { frame(static_cast<int>(seconds / kFrame + 0.5)); }
};

TEST(CrossFade, FadesLinearlyFromTheCurrentAlphaKeepingTheColour) {
  FadeWorld w;
  w.black->crossFadeAlpha(0.0f, 2.0f, false);
  w.run(0.5);
  // A quarter of the 2 seconds has passed, so a quarter of the alpha is gone.
  EXPECT_NEAR(w.black->alpha(), 0.75f, 1e-3);
  EXPECT_TRUE(w.black->fading());
  w.run(1.5);
  EXPECT_FLOAT_EQ(w.black->alpha(), 0.0f);
  EXPECT_FALSE(w.black->fading());
  EXPECT_EQ(w.black->color().r, 0.0f);
}

TEST(CrossFade, TimeScaleZeroStallsOnlyTheScaledFade) {
  FadeWorld w;
  Image* other = w.widget<Image>("Other", {0, 0, 10, 10});
  w.world.time().timeScale = 0;
  w.black->crossFadeAlpha(0.0f, 1.0f, false);
  other->crossFadeAlpha(0.0f, 1.0f, true);
  w.run(0.5);
  EXPECT_FLOAT_EQ(w.black->alpha(), 1.0f);
  EXPECT_NEAR(other->alpha(), 0.5f, 1e-3);
  w.world.time().timeScale = 1;
  // The unscaled fade has now had its full second, the scaled one only this half.
  w.run(0.5);
  EXPECT_NEAR(w.black->alpha(), 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(other->alpha(), 0.0f);
}

TEST(CrossFade, SettingTheAlphaOrColourCancelsIt) {
  FadeWorld w;
  w.black->crossFadeAlpha(0.0f, 1.0f, true);
  w.run(0.25);
  w.black->setAlpha(0.9f);
  w.run(0.5);
  EXPECT_FLOAT_EQ(w.black->alpha(), 0.9f);
  w.black->crossFadeAlpha(0.0f, 1.0f, true);
  w.black->setColor({1, 0, 0, 0.3f});
  w.run(0.5);
  EXPECT_FLOAT_EQ(w.black->alpha(), 0.3f);
}

TEST(CrossFade, AskingAgainRestartsFromTheCurrentAlpha) {
  FadeWorld w;
  w.black->crossFadeAlpha(0.0f, 1.0f, true);
  w.run(0.5);
  w.black->crossFadeAlpha(0.0f, 1.0f, true);  // a full second again, now from 0.5
  w.run(0.5);
  // The second call spreads the remaining 0.5 over a new second, so half of it is left. Had the
  // first fade carried on, this would be 0.
  EXPECT_NEAR(w.black->alpha(), 0.25f, 1e-3);
}

TEST(CrossFade, RepeatedEveryFrameItEasesOut) {
  // Asked every frame to reach 0 in 0.8 s, the alpha falls as e^(-t / 0.8): below 0.1 after ~1.84 s.
  FadeWorld w;
  double seconds = 0;
  // The 5 second limit lets a fade that never gets there fail the check below instead of hanging
  // the test.
  while (w.black->alpha() >= 0.1f && seconds < 5) {
    w.black->crossFadeAlpha(0.0f, 0.8f, true);
    w.frame();
    seconds += UiWorld::kFrame;
  }
  // Each call restarts the fade from the current alpha, so a frame removes a fixed share of what
  // is left; 0.8 * ln 10 is about 1.84.
  EXPECT_NEAR(seconds, 0.8 * std::log(10.0), 0.05);
}

TEST(CrossFade, DisablingStopsItAndAHiddenImageIgnoresIt) {
  FadeWorld w;
  w.black->crossFadeAlpha(0.0f, 1.0f, true);
  w.run(0.5);
  // Going inactive drops the fade where it stands, at 0.5; coming back does not resume it.
  w.black->object().setActive(false);
  w.black->object().setActive(true);
  w.run(0.5);
  EXPECT_NEAR(w.black->alpha(), 0.5f, 1e-3);
  w.black->setEnabled(false);
  // Asked while disabled. Had the request been kept for later, this 0.1 second fade would be over
  // within the half second below.
  w.black->crossFadeAlpha(0.0f, 0.1f, true);
  w.black->setEnabled(true);
  w.run(0.5);
  EXPECT_NEAR(w.black->alpha(), 0.5f, 1e-3);
}

TEST(CrossFade, ZeroDurationSetsAtOnce) {
  FadeWorld w;
  // Takes effect inside the call: no frame runs before the checks.
  w.black->crossFadeAlpha(0.2f, 0.0f, false);
  EXPECT_FLOAT_EQ(w.black->alpha(), 0.2f);
  EXPECT_FALSE(w.black->fading());
}

TEST(ImageFill, ClampedToZeroOne) {
  UiWorld w;
  auto* bar = w.widget<Image>("Bar", {0, 0, 100, 10});
  const std::pair<float, float> table[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {1.7f, 1.0f}};
  for (auto [in, out] : table) {
    bar->setFillAmount(in);
    EXPECT_FLOAT_EQ(bar->fillAmount(), out) << in;
  }
  bar->setFillAmount(0.9f);
  bar->setFillAmount(bar->fillAmount() + 0.3f);  // adding past the end stops at 1
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace engine
