// The game without window or sound: fixed 1/60 s frames as fast as the CPU allows, for tests,
// benchmarks, bug reports and the autoplayer.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/app_options.h"
#include "app/profile_table.h"
#include "app/session.h"
#include "engine/core/log.h"

namespace app {

namespace {
// The game is given this step however long a frame really takes, so the speed of the machine does
// not change the game time.
constexpr float kFrame = 1.0f / 60.0f;
}

int runHeadless(const AppOptions& options) {
  applyLogLevel(options);
  return exitCodeOf([&] {
    Session::Mode mode;
    mode.headless = true;
    mode.onScriptScreenshot = [](const std::string& file) {
      std::cerr << "note: headless run skips the screenshot '" << file << "'\n";
    };
    Session session(options, mode);
    engine::World& world = session.world();

    const double seconds = options.seconds.value_or(10.0);
    // Rounds because the float kFrame lies slightly above 1/60: 10 s divided by it is about
    // 599.99997, which truncation would turn into 599 frames instead of 600.
    const auto frames = static_cast<long long>(std::llround(seconds / kFrame));
    engine::FrameProfiler profiler;
    if (options.profile) world.setProfiler(&profiler);
    auto wallStart = std::chrono::steady_clock::now();
    // The game may quit early, so the summary prints the world's own frame count and not the
    // planned one.
    for (long long i = 0; i < frames && !world.quitRequested(); ++i) session.frame(kFrame);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The profiler is declared after the session and so is destroyed first; detaching it keeps the
    // world from holding a dangling pointer during its own teardown.
    world.setProfiler(nullptr);

    std::printf(
        "summary: scene=%s frames=%lld game_time=%.3f wall_time=%.3f objects=%zu sequences=%zu errors=%llu seed=%llu\n",
        world.scene().name().c_str(), static_cast<long long>(world.time().frameCount), world.time().time, wall,
        world.scene().liveObjectCount(), world.sequences().runningCount(),
        static_cast<unsigned long long>(world.errorCount()), static_cast<unsigned long long>(options.seed));
    if (options.profile) std::fputs(profileTable(profiler.summary()).c_str(), stdout);
    return kExitOk;
  });
}

}  // namespace app
