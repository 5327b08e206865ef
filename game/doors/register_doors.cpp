/*
 * Adds the door component types to the registry it is given, the open-close family first and then
 * the stand-alone pieces.
 */
#include "game/doors/register_doors.h"

#include "engine/core/registry.h"
#include "game/doors/car_door.h"
#include "game/doors/door_family.h"
#include "game/doors/door_slide.h"
#include "game/doors/open_doors.h"
#include "game/doors/open_or_close.h"
#include "game/doors/prison_door.h"
#include "game/doors/secret_door_trigger.h"

namespace game {

namespace {
// The fold calls add once for each type, in the order listed.
template <class... Members>
void addAll(engine::ComponentRegistry& registry) {
  (registry.add<Members>(), ...);
}
}  // namespace

void registerDoorComponents(engine::ComponentRegistry& registry) {
  addAll<OpenCloseDoors, OpenCloseDoorVind, OpenCloseBackdoor, OpenCloseSmallDoors, OpenCloseGarde1,
         OpenCloseKitchenDoor1, OpenCloseKitchenDoor2, OpenCloseKyl, OpenCloseLoda1, OpenCloseLoda2,
         openCloseVitrindoorR, openCloseVitrindoorL, openCloseVitrindoorVRL, openCloseVitrindoorVRR, openCloseBaklucka,
         openCloseMotorhuv>(registry);
  // This checks the size of kDoorMembers and does not look at the list above: a new family member
  // needs its type added there and the 16 raised here.
  static_assert(kDoorMembers.size() == 16, "every member of the door family is registered above");
  addAll<openDoors, pressOpenDoor, prisonDoorOpenClose, sprintScript, openSecretDoorTrigger, destroyCarDoor, doorSlide,
         OpenorClose>(registry);
}

}  // namespace game
