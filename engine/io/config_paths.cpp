/*
 * Works out where the settings file lives by trying environment variables first and the user
 * database last. It builds a path only: no folder is made and nothing checks that the file is
 * there.
 */
#include "engine/io/config_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/io/settings_store.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

fs::path homeFolder() {
  if (auto home = environmentPath("HOME")) return *home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  throw SettingsError("no settings file given and no home folder to put one in (set HOME or LOCKEDHOUSE_SETTINGS)");
}

}  // namespace

fs::path defaultSettingsPath() {
  if (auto explicitFile = environmentPath("LOCKEDHOUSE_SETTINGS")) return *explicitFile;
  const std::optional<fs::path> xdg = environmentPath("XDG_CONFIG_HOME");
  // homeFolder() runs only when XDG_CONFIG_HOME is no use, so an absolute one works even where no
  // home folder can be found.
  const fs::path configFolder = xdg && xdg->is_absolute() ? *xdg : homeFolder() / ".config";
  return configFolder / "lockedhouse" / "settings.db";
}

}  // namespace engine
