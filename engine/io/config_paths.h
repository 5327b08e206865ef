#pragma once
#include <filesystem>

namespace engine {

// Where the settings store lives when the command line names no file:
// $LOCKEDHOUSE_SETTINGS if set, else $XDG_CONFIG_HOME/lockedhouse/settings.db, else
// $HOME/.config/lockedhouse/settings.db (the home folder from the user database when HOME is
// unset). Empty or, for XDG_CONFIG_HOME, relative values count as unset, as the XDG rules say.
// Throws SettingsError when no home folder can be found.
std::filesystem::path defaultSettingsPath();

}  // namespace engine
