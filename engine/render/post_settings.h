#pragma once
#include <cmath>

// How the lit image becomes the picture on screen: exposure on the linear sum of light, a tone
// curve on its square root (the view's stored form, within a few per cent of sRGB spacing), a
// faint dither, a vignette and film grain. One full-screen pass does it.
namespace engine {

struct PostSettings {
  float exposure = 1.4f;       // multiplies the light before the curve
  float toneShoulder = 0.75f;  // below this the curve is straight; above it rolls off towards white
  float vignette = 0.35f;      // how much the corners darken, 0..1
  float grain = 0.035f;        // strength of the film grain (changes every frame)
  float dither = 1.0f;         // in steps of the 8-bit output: breaks up bands in dark gradients

  // Colours through unchanged but for the output encoding (tests that read exact pixels).
  static PostSettings neutral() { return {1.0f, 1.0f, 0.0f, 0.0f, 0.0f}; }
};

// The tone curve the post pass applies to the square root of the exposed light: straight up to
// the shoulder, then a rational roll-off that meets 1 only at infinity and keeps the slope
// continuous. A shoulder of 1 or more leaves the value as it is.
inline float toneCurve(float linear, float shoulder) {
  if (linear <= shoulder || shoulder >= 0.999f) return linear;
  float over = linear - shoulder;
  return shoulder + over / (1.0f + over / (1.0f - shoulder));
}

}  // namespace engine
