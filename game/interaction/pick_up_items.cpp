// Picking items up, swapping them and putting them down.
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

namespace {
const std::size_t kPlank = *heldItemIndex("planka");
const std::size_t kCrossbow = *heldItemIndex("armborst");
const std::size_t kShotgun = *heldItemIndex("oldShotgun");
const std::size_t kMelon = *heldItemIndex("melon");
const std::size_t kTeddy = *heldItemIndex("teddy");
const std::size_t kCarKey = *heldItemIndex("carKey");
const std::size_t kSpray = *heldItemIndex("pepperspray");
const std::size_t kRemote = *heldItemIndex("remote");

bool isShotgunPart(std::size_t i) {
  std::string_view m = kHeldItems[i].model;
  return m == "gunDel1" || m == "gunDel2" || m == "gunDel3";
}

void playClip(const engine::Ref<engine::Object>& holder, std::string_view clip) {
  if (auto* anim = holder->getComponent<engine::Animation>()) anim->play(clip);
}
}  // namespace

void PickUp::pickUpItem(std::size_t item, const engine::RaycastHit& hit) {
  const HeldItemKind& kind = kHeldItems[item];
  const engine::Ref<engine::Object>* label = kind.nameText ? &nameTexts[*nameTextIndex(kind.nameText)] : nullptr;
  show(pickUpButton, true);
  show(mittenRing, true);
  if (label) show(*label, true);
  if (!pickUp) return;

  pickUp = false;
  destroy(hit.object);
  show(items[item].model, true);
  pickUpExtras(item);
  items[item].have = true;
  afterFlagExtras(item);
  show(dropObjectButton, true);
  show(mittenRing, false);
  if (label) show(*label, false);
  playPickUpSound(kind.sound);

  // One item in the hand: whatever was held before goes down in front of the player.
  for (std::size_t other = 0; other < items.size(); ++other) {
    if (other == item || !items[other].have) continue;
    if (item == kShotgun && isShotgunPart(other)) continue;
    putDown(other, *dropPoint, false);
    break;
  }
}

void PickUp::pickUpExtras(std::size_t item) {
  if (item == kCrossbow) {
    // A crossbow picked up is always unloaded.
    show(arrowButton, false);
    show(arrowArmborst, false);
    show(Armborstladdad, false);
    show(ArmborstOladdad, true);
  } else if (item == kPlank) {
    // A second plank: the one in the hand goes down, the new one takes its place.
    if (items[kPlank].have) instantiate(items[kPlank].put, dropPoint->transform().position(), dropPoint->transform().rotation());
  } else if (item == kShotgun) {
    if (oldShotgunLoaded) {
      show(ammo, true);
      playClip(oldShotgunAnim, "Load");
      show(shootButton, true);
      show(shootRay, true);
      if (auto* sounds = optionalOn<soundEffects>(soundHolder)) sounds->loadedPickup();
    } else {
      playClip(oldShotgunAnim, "OpenEmpty");
      show(shootButton, false);
      show(shootRay, false);
      show(ammo, false);
      if (auto* sounds = optionalOn<soundEffects>(soundHolder)) sounds->emptyShotgun();
    }
  } else if (item == kSpray) {
    writeField(*sprayButton, "sprayPepper", "sprayTime", false);
    show(sprayParticle, false);
  }
}

void PickUp::afterFlagExtras(std::size_t item) {
  if (item == kMelon) {
    textTimer = 0;
    if (!haveSeenMelonText) {
      haveSeenMelonText = true;
      show(hintTexts[*hintTextIndex("somethingInsideMelonText")], true);
      textTimerOnOff = true;
    }
  } else if (item == kTeddy) {
    componentOn<EnemyAIMorga>(Morga).playerHaveTeddy = true;
  } else if (item == kCarKey) {
    writeField(*gameController, "checkTheCar", "playerHaveCarKey", true);
  } else if (item == kSpray) {
    show(sprayButton, true);
  } else if (item == kRemote) {
    show(useRemoteButton, true);
  }
}

void PickUp::putDown(std::size_t item, engine::Object& point, bool isDrop) {
  Held& held = items[item];
  show(held.model, false);
  held.have = false;
  const engine::vec3 at = point.transform().position();
  const engine::quat turn = point.transform().rotation();
  if (item == kCrossbow) {
    show(arrowButton, false);
    show(shootArrowRay, false);
  }
  instantiate(held.put, at, turn);
  if (item == kCrossbow && armborstArrowOK) {
    // A loaded crossbow goes down with its arrow beside it.
    instantiate(newArrow, at, turn);
    haveArrow = armborstArrowOK = false;
  } else if (item == kPlank) {
    placeObject = false;
    show(placeObjectButton, false);
  } else if (item == kTeddy) {
    componentOn<EnemyAIMorga>(Morga).playerHaveTeddy = false;
  } else if (item == kShotgun) {
    // The shotgun keeps its shell: it comes back as loaded as it went down.
    show(shootButton, false);
    show(shootRay, false);
  } else if (item == kCarKey) {
    writeField(*gameController, "checkTheCar", "playerHaveCarKey", false);
  } else if (item == kSpray) {
    show(sprayButton, false);
    if (isDrop) show(SpraysoundHolder, false);
  } else if (item == kRemote) {
    show(useRemoteButton, false);
  }
}

void PickUp::OtherDo3() {
  // A drop with nothing in the hand leaves the request pending (a capture's drop waits for the day).
  for (std::size_t item = 0; item < items.size(); ++item) {
    if (!items[item].have) continue;
    pickUp = dropObject = false;
    putDown(item, item == kPlank ? *dropPointPlanka : *dropPoint, true);
    show(dropObjectButton, false);
    show(mittenRing, false);
  }
}

void PickUp::playPickUpSound(PickUpSound sound) {
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("PickUp has no audio source on " + name());
  switch (sound) {
    case PickUpSound::Object: source->playOneShot(plockaUppObject); break;
    case PickUpSound::Key: source->playOneShot(plockaUppNyckel); break;
    case PickUpSound::Crossbow: source->playOneShot(plockaUppCrossbow); break;
    case PickUpSound::Teddy: source->playOneShot(pickUpTeddy); break;
    case PickUpSound::Gascan: source->playOneShot(pickUpGascan); break;
  }
}

}  // namespace game
