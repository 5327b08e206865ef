/*
 * Keeps the reported state codes in a system owned by the world, which components reach through
 * changeHostState().
 */
#include "game/host/host_bridge.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace game {

void HostBridge::changeState(int code) {
  engine::log::info("host state ", code);
  states_.push_back(code);
}

HostBridge& installHostBridge(engine::World& world) {
  // Looking first keeps the codes already recorded; a fresh bridge would start with an empty list.
  if (HostBridge* bridge = world.system<HostBridge>()) return *bridge;
  return *world.addSystem<HostBridge>();
}

void changeHostState(const engine::Component& from, int code) {
  engine::World& world = from.world();
  if (HostBridge* bridge = world.system<HostBridge>()) {
    bridge->changeState(code);
    return;
  }
  // Reported, not thrown, so the caller carries on, for instance to its scene load.
  world.reportError(&from, "changeState", "no host bridge for state " + std::to_string(code));
}

}  // namespace game
