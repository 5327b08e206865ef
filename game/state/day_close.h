#pragma once
// What every day end does last, whether she caught him in the open or under a bed: the tidy-up
// and the next morning start, the doors and drawers close, and the sprung traps go.
#include <vector>

#include "engine/core/component.h"

namespace game {

// Starts the furniture tidy-up and the next morning on their own hosts (they outlive the caller)
// and closes the doors and drawers at once.
void startTheNextDay(const engine::Ref<engine::Object>& furnitureHolder,
                     const engine::Ref<engine::Object>& daysCountHolder);

// Puts the player (switched off, for the morning's bed view to take over) at his start pose and
// her at her start position.
void placeForTheMorning(const engine::Ref<engine::Object>& player, const engine::Ref<engine::Object>& playerStart,
                        const engine::Ref<engine::Object>& morga, const engine::Ref<engine::Object>& morgaStart);

// Destroys every trap that has sprung (tagged "BearTrapActivated") and lists them in `found`;
// armed traps lying about are left to their own timers.
void destroySprungTraps(engine::Component& by, std::vector<engine::Ref<engine::Object>>& found);

}  // namespace game
