#include "engine/anim/clip_time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// A clip with nothing in it still needs a period; this keeps the maths finite.
constexpr double kMinLength = 1e-4;
// Cap on passes reported in one step, against a huge speed on a very short loop.
constexpr int kMaxPasses = 256;

double folded(double t, double period) {
  double r = std::fmod(t, period);
  return r < 0 ? r + period : r;
}

// The moments offset + k * period inside the step, in the direction of travel.
void periodicPasses(double offset, double period, double from, double to, bool includeFrom,
                    const std::function<void(double)>& hit) {
  int count = 0;
  if (to >= from) {
    double k = std::ceil((from - offset) / period);
    for (double t = offset + k * period; t <= to && count < kMaxPasses; t = offset + (++k) * period) {
      if (t > from || (includeFrom && t >= from)) {
        hit(t);
        ++count;
      }
    }
  } else {
    double k = std::floor((from - offset) / period);
    for (double t = offset + k * period; t >= to && count < kMaxPasses; t = offset + (--k) * period) {
      if (t < from || (includeFrom && t <= from)) {
        hit(t);
        ++count;
      }
    }
  }
}

}  // namespace

float clipTimeAt(WrapMode wrap, float length, double t) {
  double len = std::max<double>(length, 0.0);
  switch (wrap) {
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return static_cast<float>(std::clamp<double>(t, 0.0, len));
    case WrapMode::Loop:
      if (len < kMinLength) return 0;
      return static_cast<float>(folded(t, len));
    case WrapMode::PingPong: {
      if (len < kMinLength) return 0;
      double p = folded(t, 2 * len);
      return static_cast<float>(p <= len ? p : 2 * len - p);
    }
  }
  return 0;
}

bool clipEnded(WrapMode wrap, float length, double t) {
  return wrap == WrapMode::Once && (t > std::max(length, 0.0f) || t < 0);
}

void forEachPass(WrapMode wrap, float length, float eventTime, double from, double to, bool includeFrom,
                 const std::function<void(double)>& hit) {
  double len = std::max<double>(length, 0.0);
  double e = eventTime;
  if (e > len) return;  // beyond the clip's end: never shown
  switch (wrap) {
    case WrapMode::Once:
    case WrapMode::ClampForever: {
      // Only the first pass through the clip shows each time; past either end it is held.
      bool inside = to >= from ? (e > from || (includeFrom && e >= from)) && e <= to
                               : (e < from || (includeFrom && e <= from)) && e >= to;
      if (inside) hit(e);
      return;
    }
    case WrapMode::Loop: {
      double period = std::max(len, kMinLength);
      // The end of a loop is its start: an event at the very end fires as the loop wraps.
      periodicPasses(e >= period ? 0.0 : e, period, from, to, includeFrom, hit);
      return;
    }
    case WrapMode::PingPong: {
      double period = 2 * std::max(len, kMinLength);
      bool turning = e <= 0 || e >= len;  // at a turn the two passes are one moment
      if (turning) {
        periodicPasses(e <= 0 ? 0.0 : len, period, from, to, includeFrom, hit);
        return;
      }
      // Two families of moments, on the way out and on the way back; report in travel order.
      std::vector<double> moments;
      auto collect = [&](double t) { moments.push_back(t); };
      periodicPasses(e, period, from, to, includeFrom, collect);
      periodicPasses(period - e, period, from, to, includeFrom, collect);
      if (to >= from)
        std::sort(moments.begin(), moments.end());
      else
        std::sort(moments.rbegin(), moments.rend());
      for (double t : moments) hit(t);
      return;
    }
  }
}

}  // namespace engine
