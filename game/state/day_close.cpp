/*
 * Holds the closing steps of a day as free functions without state of their own. The caller passes
 * in the scene objects, and the work is done by the components found on them or by moving the
 * objects directly.
 */
#include "game/state/day_close.h"

#include "game/common/scene_access.h"
#include "game/pursuer/furniture_controlls.h"
#include "game/state/reset_day.h"
#include "game/state/start_new_day.h"

namespace game {

void startTheNextDay(const engine::Ref<engine::Object>& furnitureHolder,
                     const engine::Ref<engine::Object>& daysCountHolder) {
  auto& furniture = componentOn<furnitureControlls>(furnitureHolder);
  furniture.startSequence(furniture.cleanUp());
  auto& days = componentOn<startNewDay>(daysCountHolder);
  days.startSequence(days.newDay());
  // A plain call, not a sequence, so it has finished when this function returns.
  componentOn<resetDay>(daysCountHolder).resetDays();
}

void placeForTheMorning(const engine::Ref<engine::Object>& player, const engine::Ref<engine::Object>& playerStart,
                        const engine::Ref<engine::Object>& morga, const engine::Ref<engine::Object>& morgaStart) {
  setActive(player, false);
  player->transform().setPositionAndRotation(playerStart->transform().position(), playerStart->transform().rotation());
  // Off and on again, so her agent is put down where she now stands.
  setActive(morga, false);
  // Only her position is set; she keeps the rotation she had.
  morga->transform().setPosition(morgaStart->transform().position());
  setActive(morga, true);
}

void destroySprungTraps(engine::Component& by, std::vector<engine::Ref<engine::Object>>& found) {
  // Emptied first, so the list holds this sweep alone and is empty when no trap had sprung. Its
  // entries have already been handed to destroy(), so they are a record, not objects to go on
  // using.
  found.clear();
  for (engine::Object* trap : by.findAllWithTag("BearTrapActivated")) {
    found.emplace_back(trap);
    by.destroy(trap);
  }
}

}  // namespace game
