// Locked House: the desktop game, and the same game headless for tests and benchmarks.
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app_options.h"

// Binds the options straight to the fields of AppOptions, so an option that is not given keeps the
// default from the struct. Then picks one mode and returns its exit code.
int main(int argc, char** argv) {
  app::AppOptions o;
  CLI::App cli{"Locked House: escape the house before the five days run out."};
  cli.add_flag("--headless", o.headless, "Run without window and sound, as fast as possible");
  cli.add_option("--scene", o.scene, "Scene to start in (default: the first scene)");
  // Fills an optional, so the runner can tell a missing --seconds from an explicit 0 and apply its
  // own default of 10.
  cli.add_option("--seconds", o.seconds, "Headless: seconds of game to run at 60 frames a second")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", o.seed, "Random seed (the same seed gives the same run)");
  cli.add_option("--settings", o.settingsPath,
                 "Settings file (default: $LOCKEDHOUSE_SETTINGS or the user config folder)");
  cli.add_option("--content", o.contentDir, "Content folder (default: the one the game was built with)");
  cli.add_flag("--profile", o.profile,
               "Headless: print the median and 99th percentile time of each frame phase at the end");
  cli.add_option("--watch", o.watches, "Print a JSON line whenever ObjectPath/Component.field changes");
  cli.add_option("--set", o.sets, "Set ObjectPath/Component.field=VALUE before the first frame");
  cli.add_option("--script", o.script, "Input script: one event per line (see README)");
  cli.add_option("--screenshot", o.screenshot, "Save a PNG of the window and quit");
  cli.add_option("--at", o.screenshotAt, "Seconds into the run for --screenshot")->check(CLI::NonNegativeNumber);
  cli.add_option("--width", o.width, "Window width")->check(CLI::Range(320, 7680));
  cli.add_option("--height", o.height, "Window height")->check(CLI::Range(240, 4320));
  cli.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 toggles)");
  cli.add_flag("--debug-overlay", o.debugOverlay, "Windowed: show the pursuer's situation in the top left corner");
  cli.add_flag("--verbose", o.verbose, "Log info lines too, such as the states reported to the host");
  cli.add_flag("--check-content", o.checkContent, "Load every scene and prefab and report every error (exit 2 on any)");
  cli.add_option("--map", o.mapFile, "Render a top-down plan of the house to this PNG and quit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help as a ParseError too. exit() prints the help or the error and returns 0
    // for help; its various non-zero codes are folded into the one for bad input.
    int code = cli.exit(e);
    return code == 0 ? app::kExitOk : app::kExitBadInput;
  }
  try {
    // The order sets the precedence when several modes are asked for: --check-content wins over
    // --map, and both win over --headless. The windowed game is what remains.
    if (o.checkContent) return app::runContentCheck(o);
    if (!o.mapFile.empty()) return app::runMap(o);
    return o.headless ? app::runHeadless(o) : app::runDesktop(o);
  } catch (const std::exception& e) {
    // The headless and windowed runners already turn BadInput into exit code 2 themselves, so what
    // reaches this point from them is a failure of another kind and ends as an internal error.
    std::cerr << "error: " << e.what() << '\n';
    return app::kExitInternal;
  }
}
