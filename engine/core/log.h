#pragma once
// One-line diagnostics on stderr. The game itself reports nothing; these are for developers.
#include <sstream>
#include <string>

namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, const std::string& message);
// Messages below this level are dropped (headless runs default to Warning).
void setMinimumLevel(Level level);

template <class... Args>
std::string concat(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <class... Args>
void info(const Args&... a) {
  write(Level::Info, concat(a...));
}
template <class... Args>
void warning(const Args&... a) {
  write(Level::Warning, concat(a...));
}
template <class... Args>
void error(const Args&... a) {
  write(Level::Error, concat(a...));
}

}  // namespace engine::log
