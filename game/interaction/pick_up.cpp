#include "game/interaction/pick_up.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "game/interaction/look_dispatch.h"

namespace game {

void PickUp::start() {
  layerMask = ~layerMask;
  loop_ = startSequence(lookLoop());
}

void PickUp::onDisable() {
  if (loop_) stopSequence(loop_);
}

void PickUp::onDestroy() {
  if (loop_) stopSequence(loop_);
}

engine::Sequence PickUp::lookLoop() {
  for (;;) {
    // A fault (a missing scene reference, most often) ends that pass only and is reported like
    // any other; the loop runs for the whole game.
    try {
      lookPass();
    } catch (...) {
      world().reportException(this, "look pass");
    }
    co_await engine::waitRealtime(kFramesBetweenPasses * time().deltaTime);
  }
}

void PickUp::lookPass() {
  const engine::vec3 direction = SeeRay->transform().forward();
  if (playerTaken) {
    lastHandler_ = "OtherDo2";
    OtherDo2();
  } else if (auto hit = engine::physics(world()).raycast(SeeRay->transform().position(), direction, kRayLength,
                                                         layerMask)) {
    dispatch(*hit);
  } else {
    lastHandler_ = "OtherDo1";
    OtherDo1();
  }

  if (dropObject) {
    OtherDo3();
  } else if (placeObject && plankaHighlighted) {
    placePlank();
  }

  if (textTimerOnOff) {
    textTimer += time().deltaTime;
    if (textTimer > kHintSeconds) OtherDo4();
  }
}

void PickUp::dispatch(const engine::RaycastHit& hit) {
  const LookEntry& entry = lookEntryFor(hit.object ? hit.object->tag() : std::string());
  lastHandler_ = entry.handler;
  switch (entry.kind) {
    case LookKind::PickUpItem: pickUpItem(entry.item, hit); break;
    case LookKind::Clear: clearLookFeedback(); break;
    case LookKind::SmallDoor: smallDoorFeedback(); break;
    // Loading a weapon and using an item on its target belong to those mechanisms, which this
    // build does not have yet: looking at them changes nothing.
    case LookKind::LoadWeapon:
    case LookKind::Target: break;
  }
}

void PickUp::clearLookFeedback() {
  show(pickUpButton, false);
  show(mittenRing, false);
  for (const auto& text : nameTexts) show(text, false);
}

void PickUp::smallDoorFeedback() {
  show(pickUpButton, false);
  show(nameTexts[*nameTextIndex("RemoteControlText")], false);
}

void PickUp::OtherDo1() {
  clearLookFeedback();
  pickUp = false;
}

void PickUp::OtherDo4() {
  textTimerOnOff = false;
  textTimer = 0;
  for (const auto& hint : hintTexts) show(hint, false);
}

void PickUp::showHint(std::string_view name) {
  auto shown = hintTextIndex(name);
  if (!shown) throw engine::MissingReference("no hint " + std::string(name));
  textTimer = 0;
  show(hintTexts[*shown], true);
  textTimerOnOff = true;
  for (std::size_t i = 0; i < hintTexts.size(); ++i)
    if (i != *shown) show(hintTexts[i], false);
}

void PickUp::placePlank() {
  Held& plank = items[*heldItemIndex("planka")];
  plankaHighlighted = false;
  show(highlightedPlanka, false);
  show(highlightedPlankaTrigger, false);
  show(plankaHole, true);
  show(plank.model, false);
  plank.have = false;
  pickUp = dropObject = placeObject = false;
  show(placeObjectButton, false);
  show(dropObjectButton, false);
  show(mittenRing, false);
}

bool& PickUp::have(std::string_view model) {
  auto i = heldItemIndex(model);
  if (!i) throw engine::MissingReference("no held item " + std::string(model));
  return items[*i].have;
}

void PickUp::fields(engine::Fields& f) {
  // The per-item names are made once; the field list keeps pointers to them.
  static const std::vector<std::string> haveNames = [] {
    std::vector<std::string> v;
    for (const auto& k : kHeldItems) v.push_back(haveFieldName(k));
    return v;
  }();
  static const std::vector<std::string> templateNames = [] {
    std::vector<std::string> v;
    for (const auto& k : kHeldItems) v.push_back(templateFieldName(k));
    return v;
  }();

  f("SeeRay", SeeRay);
  f("layerMask", layerMask);
  f("playerTaken", playerTaken);
  f("pickUp", pickUp);
  f("dropObject", dropObject);
  f("placeObject", placeObject);
  f("playerInPrison", playerInPrison);
  f("pickUpButton", pickUpButton);
  f("mittenRing", mittenRing);
  f("dropObjectButton", dropObjectButton);
  f("placeObjectButton", placeObjectButton);
  f("textTimerOnOff", textTimerOnOff);
  f("textTimer", textTimer);
  f("plankaHighlighted", plankaHighlighted);
  f("highlightedPlanka", highlightedPlanka);
  f("highlightedPlankaTrigger", highlightedPlankaTrigger);
  f("plankaHole", plankaHole);
  for (std::size_t i = 0; i < kHeldItems.size(); ++i) {
    f(kHeldItems[i].model, items[i].model);
    f(haveNames[i].c_str(), items[i].have);
    f(templateNames[i].c_str(), items[i].put);
  }
  for (std::size_t i = 0; i < kNameTexts.size(); ++i) f(kNameTexts[i], nameTexts[i]);
  for (std::size_t i = 0; i < kHintTexts.size(); ++i) f(kHintTexts[i], hintTexts[i]);
  f("dropPoint", dropPoint);
  f("dropPointPlanka", dropPointPlanka);
  f("plockaUppObject", plockaUppObject);
  f("plockaUppNyckel", plockaUppNyckel);
  f("plockaUppCrossbow", plockaUppCrossbow);
  f("pickUpTeddy", pickUpTeddy);
  f("pickUpGascan", pickUpGascan);
  f("haveArrow", haveArrow);
  f("armborstArrowOK", armborstArrowOK);
  f("oldShotgunLoaded", oldShotgunLoaded);
  f("haveSeenMelonText", haveSeenMelonText);
  f("arrowArmborst", arrowArmborst);
  f("Armborstladdad", Armborstladdad);
  f("ArmborstOladdad", ArmborstOladdad);
  f("arrowButton", arrowButton);
  f("shootArrowRay", shootArrowRay);
  f("newArrow", newArrow);
  f("oldShotgunAnim", oldShotgunAnim);
  f("ammo", ammo);
  f("shootButton", shootButton);
  f("shootRay", shootRay);
  f("sprayButton", sprayButton);
  f("sprayParticle", sprayParticle);
  f("SpraysoundHolder", SpraysoundHolder);
  f("useRemoteButton", useRemoteButton);
  f("soundHolder", soundHolder);
  f("Morga", Morga);
  f("gameController", gameController);
  f.method("OtherDo1", [this] { OtherDo1(); });
  f.method("OtherDo2", [this] { OtherDo2(); });
  f.method("OtherDo3", [this] { OtherDo3(); });
  f.method("OtherDo4", [this] { OtherDo4(); });
}

}  // namespace game
