// Picking items up, swapping them and putting them down. Every item shares one frame; the few
// with extra steps name them in one row each of hooksOf's table.
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

namespace {
bool isShotgunPart(std::size_t i) {
  std::string_view m = kHeldItems[i].model;
  return m == "gunDel1" || m == "gunDel2" || m == "gunDel3";
}

void playClip(const engine::Ref<engine::Object>& holder, std::string_view clip) {
  if (auto* anim = holder->getComponent<engine::Animation>()) anim->play(clip);
}
}  // namespace

const PickUp::ItemHooks& PickUp::hooksOf(std::size_t item) {
  static const std::array<ItemHooks, kHeldItems.size()> hooks = [] {
    const ItemHooks specials[] = {
        {"armborst", &PickUp::crossbowUnloaded, nullptr, &PickUp::crossbowDown},
        {"planka", &PickUp::plankSwapped, nullptr, &PickUp::plankDown},
        {"melon", nullptr, &PickUp::melonHint, nullptr},
        {"teddy", nullptr, &PickUp::teddyHeld, &PickUp::teddyDown},
        {"oldShotgun", &PickUp::shotgunInHand, nullptr, &PickUp::shotgunDown, false},
        {"carKey", nullptr, &PickUp::carKeyHeld, &PickUp::carKeyDown},
        {"pepperspray", &PickUp::sprayInHand, &PickUp::sprayButtonUp, &PickUp::sprayDown},
        {"remote", nullptr, &PickUp::remoteButtonUp, &PickUp::remoteDown},
    };
    std::array<ItemHooks, kHeldItems.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i].model = kHeldItems[i].model;
    for (const ItemHooks& h : specials) {
      auto i = heldItemIndex(h.model);
      if (!i) throw std::logic_error("item hooks for an unknown hand model " + std::string(h.model));
      all[*i] = h;
    }
    return all;
  }();
  return hooks[item];
}

const HandRow& PickUp::itemRow(std::size_t item) {
  static const std::vector<HandRow> rows = [] {
    std::vector<HandRow> v;
    for (std::size_t i = 0; i < kHeldItems.size(); ++i) {
      const HeldItemKind& kind = kHeldItems[i];
      HandRow row{.tag = kind.tag, .effect = &PickUp::takeItem, .item = i};
      if (kind.nameText) row.label = static_cast<int>(*nameTextIndex(kind.nameText));
      v.push_back(row);
    }
    return v;
  }();
  return rows.at(item);
}

// The effect of an item row: steps 4 to 9 of a pick-up (the frame has done 1 to 3).
void PickUp::takeItem(const HandRow& row, const engine::RaycastHit& hit) {
  const std::size_t item = row.item;
  const ItemHooks& hooks = hooksOf(item);
  destroy(hit.object);
  show(items[item].model, true);
  if (hooks.inHand) (this->*hooks.inHand)();
  items[item].have = true;
  if (hooks.held) (this->*hooks.held)();
  show(dropObjectButton, true);
  show(mittenRing, false);
  if (row.label >= 0) show(nameTexts[static_cast<std::size_t>(row.label)], false);
  playPickUpSound(kHeldItems[item].sound);

  // One item in the hand: whatever was held before goes down in front of the player.
  for (std::size_t other = 0; other < items.size(); ++other) {
    if (other == item || !items[other].have) continue;
    if (!hooks.swapsShotgunParts && isShotgunPart(other)) continue;
    putDown(other, *dropPoint, false);
    break;
  }
}

void PickUp::putDown(std::size_t item, engine::Object& point, bool isDrop) {
  Held& held = items[item];
  show(held.model, false);
  held.have = false;
  const PutDownAt where{point.transform().position(), point.transform().rotation(), isDrop};
  instantiate(held.put, where.at, where.turn);
  if (auto extras = hooksOf(item).putDown) (this->*extras)(where);
}

void PickUp::OtherDo3() {
  // A drop with nothing in the hand leaves the request pending (a capture's drop waits for the day).
  static const std::size_t plank = *heldItemIndex("planka");
  for (std::size_t item = 0; item < items.size(); ++item) {
    if (!items[item].have) continue;
    pickUp = dropObject = false;
    putDown(item, item == plank ? *dropPointPlanka : *dropPoint, true);
    show(dropObjectButton, false);
    show(mittenRing, false);
  }
}

void PickUp::stowHeld() {
  static const std::size_t crossbow = *heldItemIndex("armborst");
  auto stow = [this](engine::Ref<engine::Object>& look, std::size_t owner) {
    if (!look || !look->activeSelf()) return;
    look->setActive(false);
    stowed_.push_back({look, owner});
  };
  for (std::size_t item = 0; item < items.size(); ++item) stow(items[item].model, item);
  for (auto* extra : {&arrowArmborst, &Armborstladdad, &ArmborstOladdad}) stow(*extra, crossbow);
}

void PickUp::unstowHeld() {
  // Only what is still his: a capture in the car puts down what he held.
  for (auto& [look, owner] : stowed_)
    if (look && items[owner].have) look->setActive(true);
  stowed_.clear();
}

void PickUp::playPickUpSound(PickUpSound sound) {
  static constexpr engine::SoundName PickUp::*kClips[] = {&PickUp::plockaUppObject, &PickUp::plockaUppNyckel,
                                                          &PickUp::plockaUppCrossbow, &PickUp::pickUpTeddy,
                                                          &PickUp::pickUpGascan};
  static_assert(std::size(kClips) == static_cast<std::size_t>(PickUpSound::Gascan) + 1,
                "a pick-up sound without a clip");
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("PickUp has no audio source on " + name());
  source->playOneShot(this->*kClips[static_cast<std::size_t>(sound)]);
}

// ---- the items' extra steps ---------------------------------------------------------------------

void PickUp::crossbowUnloaded() {
  // A crossbow picked up is always unloaded.
  show(arrowButton, false);
  show(arrowArmborst, false);
  show(Armborstladdad, false);
  show(ArmborstOladdad, true);
}

void PickUp::plankSwapped() {
  // A second plank: the one in the hand goes down, the new one takes its place.
  static const std::size_t plank = *heldItemIndex("planka");
  if (items[plank].have)
    instantiate(items[plank].put, dropPoint->transform().position(), dropPoint->transform().rotation());
}

void PickUp::shotgunInHand() {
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
}

void PickUp::sprayInHand() {
  writeField(*sprayButton, "sprayPepper", "sprayTime", false);
  show(sprayParticle, false);
}

void PickUp::melonHint() {
  textTimer = 0;
  if (!haveSeenMelonText) {
    haveSeenMelonText = true;
    show(hintTexts[*hintTextIndex("somethingInsideMelonText")], true);
    textTimerOnOff = true;
  }
}

void PickUp::teddyHeld() { componentOn<EnemyAIMorga>(Morga).playerHaveTeddy = true; }
void PickUp::carKeyHeld() { writeField(*gameController, "checkTheCar", "playerHaveCarKey", true); }
void PickUp::sprayButtonUp() { show(sprayButton, true); }
void PickUp::remoteButtonUp() { show(useRemoteButton, true); }

void PickUp::crossbowDown(const PutDownAt& where) {
  show(arrowButton, false);
  show(shootArrowRay, false);
  if (armborstArrowOK) {
    // A loaded crossbow goes down with its arrow beside it.
    instantiate(newArrow, where.at, where.turn);
    haveArrow = armborstArrowOK = false;
  }
}

void PickUp::plankDown(const PutDownAt&) {
  placeObject = false;
  show(placeObjectButton, false);
}

void PickUp::teddyDown(const PutDownAt&) { componentOn<EnemyAIMorga>(Morga).playerHaveTeddy = false; }

void PickUp::shotgunDown(const PutDownAt&) {
  // The shotgun keeps its shell: it comes back as loaded as it went down.
  show(shootButton, false);
  show(shootRay, false);
}

void PickUp::carKeyDown(const PutDownAt&) { writeField(*gameController, "checkTheCar", "playerHaveCarKey", false); }

void PickUp::sprayDown(const PutDownAt& where) {
  show(sprayButton, false);
  if (where.isDrop) show(SpraysoundHolder, false);
}

void PickUp::remoteDown(const PutDownAt&) { show(useRemoteButton, false); }

}  // namespace game
