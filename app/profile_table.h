#pragma once
// The `--profile` report: one line per phase of the frame with its median, 99th percentile and
// mean milliseconds over the run, then the whole frame.
#include <string>

#include "engine/core/frame_profiler.h"

namespace app {

std::string profileTable(const engine::FrameProfiler::Summary& summary);

}  // namespace app
