// The arrow and the shells: looked at, they load the crossbow or the shotgun in hand rather than
// being taken. Both share one frame (the hand button, the ring, the label, the press and the hint
// without the weapon); a row names what differs.
#include <string>

#include "engine/anim/animation.h"
#include "engine/physics/physics_world.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/sound_effects.h"

namespace game {

namespace {
struct WeaponLoad {
  std::string_view tag;
  std::string_view weapon;    // the hand model that must be held
  std::string_view nameText;  // the label while looked at
  std::string_view needHint;  // a press without the weapon
  void (PickUp::*load)(const engine::RaycastHit&);
};
}  // namespace

void PickUp::loadWeapon(std::string_view tag, const engine::RaycastHit& hit) {
  static const WeaponLoad kLoads[] = {
      {"arrow", "armborst", "TranquilizerDartText", "NeedCrossbowText", &PickUp::loadCrossbow},
      {"ammo", "oldShotgun", "AmmoText", "NeedShotgunText", &PickUp::loadShotgun},
  };
  for (const WeaponLoad& row : kLoads) {
    if (row.tag != tag) continue;
    show(pickUpButton, true);
    show(mittenRing, true);
    show(nameTexts[*nameTextIndex(row.nameText)], true);
    if (!pickUp) return;
    pickUp = false;
    if (!have(row.weapon)) return raiseHint(row.needHint);
    return (this->*row.load)(hit);
  }
  throw engine::MissingReference("no weapon loads from " + std::string(tag));
}

void PickUp::raiseHint(std::string_view name) {
  // Unlike showHint, the clock keeps running and the other hints stay up.
  auto shown = hintTextIndex(name);
  if (!shown) throw engine::MissingReference("no hint " + std::string(name));
  show(hintTexts[*shown], true);
  textTimerOnOff = true;
}

void PickUp::loadCrossbow(const engine::RaycastHit& hit) {
  const bool wasLoaded = armborstArrowOK;
  haveArrow = true;
  destroy(hit.object);
  for (auto* on : {&arrowButton, &shootArrowRay, &arrowArmborst, &Armborstladdad}) show(*on, true);
  show(ArmborstOladdad, false);
  show(mittenRing, false);
  armborstArrowOK = true;
  show(nameTexts[*nameTextIndex("TranquilizerDartText")], false);
  playOn(object(), plockaUppObject);
  // A loaded crossbow swaps its arrow: the old one goes down in front of him.
  if (wasLoaded)
    instantiate(newArrow, dropPoint->transform().position(), dropPoint->transform().rotation());
  else
    componentOn<soundEffects>(soundHolder).CrossbowLoad();
}

void PickUp::loadShotgun(const engine::RaycastHit& hit) {
  // It holds one shell: a loaded gun leaves the shells where they are.
  if (oldShotgunLoaded) return raiseHint("ShotgunLoadedText");
  oldShotgunLoaded = true;
  destroy(hit.object);
  for (auto* on : {&shootButton, &shootRay, &ammo}) show(*on, true);
  if (auto* anim = oldShotgunAnim->getComponent<engine::Animation>()) anim->play("Load");
  show(mittenRing, false);
  show(nameTexts[*nameTextIndex("AmmoText")], false);
  playOn(object(), plockaUppObject);
  componentOn<soundEffects>(soundHolder).loadShotgun();
}

}  // namespace game
