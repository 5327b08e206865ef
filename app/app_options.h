#pragma once
// What the command line asked for. main() fills it; the runners read it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace app {

struct AppOptions {
  bool headless = false;
  std::string scene;              // empty: the first scene of the build list
  std::optional<double> seconds;  // headless: how long to run (game clock at 1/60 s frames)
  std::uint64_t seed = 1;
  std::string settingsPath;          // empty: the default location
  std::string contentDir;            // empty: the built-in content folder
  bool profile = false;              // headless: print per-phase frame timings at the end
  std::vector<std::string> watches;  // ObjectPath/Component.field
  std::vector<std::string> sets;     // ObjectPath/Component.field=VALUE
  std::string script;                // input script file
  std::string screenshot;            // PNG to save, then quit
  double screenshotAt = 0;           // seconds of run time before the screenshot
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool debugOverlay = false;  // windowed: her situation line over the game
  bool checkContent = false;  // load every scene and prefab, report every error
  bool verbose = false;       // headless and windowed runs: info lines too (the host states)
  std::string mapFile;        // PNG: top-down plan of the house, floor by floor
};

// Exit codes shared by every mode.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInternal = 1;
inline constexpr int kExitBadInput = 2;

// The log level of a run: warnings and errors, or with --verbose info lines too.
inline void applyLogLevel(const AppOptions& options) {
  engine::log::setMinimumLevel(options.verbose ? engine::log::Level::Info : engine::log::Level::Warning);
}

int runHeadless(const AppOptions& options);
int runContentCheck(const AppOptions& options);
int runMap(const AppOptions& options);
int runDesktop(const AppOptions& options);

}  // namespace app
