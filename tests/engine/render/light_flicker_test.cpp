/*
 * Samples a flickering lamp's intensity over simulated frames and checks that it stays within its
 * depth, repeats for the same seed and lamp name, and leaves the world's shared random stream
 * alone. The sampling helper builds a new world on each call, so two calls share nothing but their
 * arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/light_flicker.h"
#include "tests/support/test_world.h"

namespace {

// A flickering lamp in a world of `seed`; its intensity sampled every `step` frames.
std::vector<float> intensities(std::uint64_t seed, int frames, int step, const char* name = "Lamp") {
  testing_support::TestWorld tw(seed);
  auto* light = tw.add<engine::Light>(name);
  light->intensity = 2.0f;
  auto* flicker = light->object().addComponent<engine::LightFlicker>();
  flicker->depth = 0.4f;
  flicker->rate = 8;
  std::vector<float> out;
  for (int i = 0; i < frames; i += step) {
    tw.frames(step);
    out.push_back(light->intensity);
  }
  return out;
}

TEST(LightFlicker, DipsWithinItsDepthAndWanders) {
  auto v = intensities(7, 600, 1);
  auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  // A depth of 0.4 lets the intensity of 2 fall to 2 * (1 - 0.4) = 1.2 at the lowest.
  EXPECT_GE(*lo, 2.0f * 0.6f - 1e-5f) << "never below the full intensity less the depth";
  EXPECT_LE(*hi, 2.0f + 1e-5f);
  EXPECT_GT(*hi - *lo, 0.2f) << "it does flicker";
}

TEST(LightFlicker, TheSameForASeedAndOtherwiseDifferent) {
  EXPECT_EQ(intensities(7, 300, 1), intensities(7, 300, 1));
  EXPECT_NE(intensities(7, 300, 1), intensities(8, 300, 1)) << "another seed";
  EXPECT_NE(intensities(7, 300, 1), intensities(7, 300, 1, "OtherLamp")) << "another lamp";
}

TEST(LightFlicker, DrawsNothingFromTheWorldsRandomStream) {
  testing_support::TestWorld plain(3), flickering(3);
  auto* light = flickering.add<engine::Light>("Lamp");
  light->object().addComponent<engine::LightFlicker>();
  plain.frames(30);
  flickering.frames(30);
  // Both worlds start from seed 3, so their next numbers agree only if the flicker took none in
  // those 30 frames.
  EXPECT_EQ(plain.world().random().next(), flickering.world().random().next());
}

}  // namespace
