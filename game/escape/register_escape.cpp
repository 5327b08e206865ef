/*
 * Adds the exit door, end scene and car component types to the registry it is given, which is how
 * scene files can name them. A new component in this group needs its own line here.
 */
#include "game/escape/register_escape.h"

#include "engine/core/registry.h"
#include "game/escape/car_buttons.h"
#include "game/escape/car_escape.h"
#include "game/escape/car_sensors.h"
#include "game/escape/check_exit_door.h"
#include "game/escape/check_the_car.h"
#include "game/escape/inactivate_buttons.h"
#include "game/escape/start_end_scene.h"

namespace game {

void registerEscapeComponents(engine::ComponentRegistry& registry) {
  registry.add<CheckExitDoor>();
  registry.add<startEndScene>();
  registry.add<checkTheCar>();
  registry.add<startTheCar>();
  registry.add<forwardCar>();
  registry.add<reverseCar>();
  registry.add<insideCarButton>();
  // car_sensors.h declares three component types and each takes its own call; including the header
  // registers nothing.
  registry.add<carFrontSensor>();
  registry.add<carBackSensor>();
  registry.add<carHitMorga>();
  registry.add<theEndCarEscape>();
  registry.add<carbumberTrigger>();
  registry.add<motorhuvLoss>();
  registry.add<inactivateButtons>();
}

}  // namespace game
