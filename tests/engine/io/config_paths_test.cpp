/*
 * Checks which settings file defaultSettingsPath() picks for different environments. Each case
 * sets or clears three variables through ScopedEnv, asks for the path, and lets the guards restore
 * the environment before the next case.
 */
#include "engine/io/config_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears one environment variable for the scope, then puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string before the change, because the pointer from getenv() may
  // not survive setenv() or unsetenv().
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // An empty old_ means the variable did not exist, so it is removed again and not left as an
  // empty string.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the test passes string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultSettingsPath, FollowsTheEnvironmentInOrder) {
  using Value = std::optional<std::string>;
  struct Case {
    const char* what;
    Value explicitFile, xdgConfigHome, home;
    std::string expected;
  };
  const Case cases[] = {
      {"explicit file wins", "/data/my.db", "/xdg", "/home/p", "/data/my.db"},
      {"XDG config home", std::nullopt, "/xdg", "/home/p", "/xdg/lockedhouse/settings.db"},
      {"empty explicit file is unset", "", "/xdg", "/home/p", "/xdg/lockedhouse/settings.db"},
      {"no XDG config home", std::nullopt, std::nullopt, "/home/p", "/home/p/.config/lockedhouse/settings.db"},
      {"relative XDG config home is ignored", std::nullopt, "rel/xdg", "/home/p",
       "/home/p/.config/lockedhouse/settings.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // nullopt clears the variable, so values from the machine running the test cannot leak into a
    // case.
    const ScopedEnv explicitFile("LOCKEDHOUSE_SETTINGS", c.explicitFile);
    const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultSettingsPath(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
