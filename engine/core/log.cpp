/*
 * Writes prefixed lines to stderr and drops those ranked below one shared minimum level, which
 * starts at Info.
 */
#include "engine/core/log.h"

#include <iostream>

namespace engine::log {

static Level minimumLevel = Level::Info;

void setMinimumLevel(Level level) { minimumLevel = level; }

void write(Level level, const std::string& message) {
  if (level < minimumLevel) return;
  const char* prefix = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
  std::cerr << prefix << ": " << message << '\n';
}

}  // namespace engine::log
