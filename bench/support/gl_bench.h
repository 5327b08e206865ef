#pragma once
// What every rendering benchmark opens and reduces with: a fixed-size window that does not wait
// for the display, and the median of its timed frames.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/gl/gl_window.h"

namespace bench_support {

inline std::unique_ptr<engine::gl::GlWindow> openBenchWindow(int width, int height) {
  engine::gl::WindowOptions o;
  o.width = width;
  o.height = height;
  o.resizable = false;
  o.vsync = false;  // measure the work, not the display
  return std::make_unique<engine::gl::GlWindow>(o);
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace bench_support
