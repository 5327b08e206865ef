/*
 * Fills the registry it is handed with the interaction component types, one add per type. It keeps
 * no state and builds no component itself. Only the final classes are named: shared bases such as
 * RandomPlace, ScrewPlate and TimedText reach the registry through the types derived from them.
 */
#include "game/interaction/register_interaction.h"

#include "engine/core/registry.h"
#include "game/interaction/hand_follow.h"
#include "game/interaction/hold_targets.h"
#include "game/interaction/item_counters.h"
#include "game/interaction/look_button_kinds.h"
#include "game/interaction/pepper_spray.h"
#include "game/interaction/pick_up.h"
#include "game/interaction/plank_hole.h"
#include "game/interaction/random_place.h"
#include "game/interaction/remote_lock.h"
#include "game/interaction/screw_plates.h"
#include "game/interaction/spider_hatch.h"
#include "game/interaction/target_props.h"
#include "game/interaction/weapons.h"
#include "game/interaction/zone_targets.h"

namespace game {

void registerInteractionComponents(engine::ComponentRegistry& registry) {
  registry.add<PickUp>();
  registry.add<SeeObjects>();
  registry.add<dropObjects>();
  registry.add<placePlankaHole>();
  registry.add<CountBooks>();
  registry.add<CountKeys>();
  // These three share the start and fields of RandomPlace and differ only in the list their
  // placeNames returns, yet each is a type of its own and so needs its own add.
  registry.add<RandomKeyPlace>();
  registry.add<RandomKofotPlace>();
  registry.add<RandomDunkPlace>();
  registry.add<handObjectMoves>();
  registry.add<InvinsibleObj>();
  registry.add<placePlanka>();
  // The targets that act through zones, hold buttons and plates of their own.
  registry.add<skruvplatta>();
  // The same ScrewPlate behaviour as skruvplatta, built for four screws instead of two.
  registry.add<skruvplattaOutside>();
  registry.add<tavelbitTrigger>();
  registry.add<DeliverShotgunParts>();
  registry.add<teddyInVagga>();
  registry.add<teddyFalls>();
  registry.add<fillingFuel>();
  registry.add<pressFueltankButton>();
  registry.add<playerVevar>();
  registry.add<vevaBrunnsVev>();
  registry.add<vevarBrunnLjud>();
  registry.add<stopRopeTrigger>();
  registry.add<plankaHitSpot>();
  registry.add<bomDestroyTrigger>();
  registry.add<moveTunnellock>();
  registry.add<generatorSound>();
  registry.add<spiderFoodTrigger>();
  // The weapons and the remote, which act through buttons of their own.
  registry.add<ShootArrow>();
  registry.add<shootGun>();
  registry.add<shootArrowButton>();
  registry.add<shootGunButton>();
  registry.add<arrowHit>();
  registry.add<sprayPepper>();
  registry.add<checkSprayCounter>();
  registry.add<PepperSprayHit>();
  // UseRemote looks up remoteLocktrigger and remoteTextScript on the objects it refers to, so the
  // three belong together.
  registry.add<UseRemote>();
  registry.add<remoteLocktrigger>();
  registry.add<remoteTextScript>();
  registry.add<shootSpiderButton>();
}

}  // namespace game
