/*
 * Turns a profiler summary into a fixed-width text table, sending the phase rows and the closing
 * whole-frame row through one formatter so their columns line up.
 */
#include "app/profile_table.h"

#include <cstdio>

namespace app {

namespace {
std::string line(std::string_view name, double median, double p99, double mean) {
  char buf[128];
  // The explicit length is needed because a string_view need not end in a null.
  std::snprintf(buf, sizeof buf, "  %-14.*s %9.4f %9.4f %9.4f\n", int(name.size()), name.data(), median, p99, mean);
  return buf;
}
}  // namespace

std::string profileTable(const engine::FrameProfiler::Summary& summary) {
  std::string out = "profile: " + std::to_string(summary.frames) + " frames, milliseconds per frame\n";
  char head[128];
  // These widths must match those in `line`.
  std::snprintf(head, sizeof head, "  %-14s %9s %9s %9s\n", "phase", "median", "p99", "mean");
  out += head;
  for (const auto& row : summary.phases)
    out += line(engine::framePhaseName(row.phase), row.medianMs, row.p99Ms, row.meanMs);
  out += line("frame", summary.frame.medianMs, summary.frame.p99Ms, summary.frame.meanMs);
  return out;
}

}  // namespace app
