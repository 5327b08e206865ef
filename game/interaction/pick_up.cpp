/*
 * Runs one look pass after another: a ray finds the tag, the tag's row in the look table picks the
 * handler, and then a pending drop or plank placement is carried out and the hint clock moved on.
 * The flags dropObject, placeObject and plankaHighlighted are set from outside and read here, so
 * the order of the steps decides which request wins. The hint texts share one clock, and the item,
 * name and hint arrays follow the order of their tables.
 */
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
  // The field itself is flipped, 256 becoming every bit but bit 8, so a second run would flip it
  // back. The loop starts afterwards because its rays use the mask.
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
    // The wait stays outside the try, so a pass that fails still yields before the next one
    // instead of spinning. With frames of 0.02 s it lasts 0.06 s of real time.
    co_await engine::waitRealtime(kFramesBetweenPasses * time().deltaTime);
  }
}

void PickUp::lookPass() {
  const engine::vec3 direction = SeeRay->transform().forward();
  // While he is taken no ray is cast, but the steps further down still run, so a requested drop
  // goes through.
  if (playerTaken) {
    lastHandler_ = "OtherDo2";
    OtherDo2();
  } else if (auto hit =
                 engine::physics(world()).raycast(SeeRay->transform().position(), direction, kRayLength, layerMask)) {
    dispatch(*hit);
  } else {
    lastHandler_ = "OtherDo1";
    OtherDo1();
  }

  // A drop wins over a placement: dropping the plank also clears placeObject through plankDown, so
  // one plank cannot be both put down and laid.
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
    case LookKind::PickUpItem:
      applyHandRow(itemRow(entry.item), hit);
      break;
    case LookKind::Target:
      // Targets come row by row; one without its row yet changes nothing when looked at.
      if (const HandRow* row = targetRow(entry.tag)) applyHandRow(*row, hit);
      break;
    case LookKind::Clear:
      clearLookFeedback();
      break;
    case LookKind::SmallDoor:
      smallDoorFeedback();
      break;
    case LookKind::LoadWeapon:
      loadWeapon(entry.tag, hit);
      break;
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
  // An unknown name throws before the clock or a text is touched, so the hint on screen stays as
  // it was.
  if (!shown) throw engine::MissingReference("no hint " + std::string(name));
  textTimer = 0;
  show(hintTexts[*shown], true);
  textTimerOnOff = true;
  for (std::size_t i = 0; i < hintTexts.size(); ++i)
    if (i != *shown) show(hintTexts[i], false);
}

// Unlike putDown, this makes no copy of the template: showing plankaHole is what leaves a plank in
// the world. The have flag goes with the model, or the zone would light the ghost again.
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

// The caller gets the flag itself; writing to it leaves the model, the buttons and the item's
// extra steps as they are.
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

  LH_FIELD(f, SeeRay);
  LH_FIELD(f, layerMask);
  LH_FIELD(f, playerTaken);
  LH_FIELD(f, pickUp);
  LH_FIELD(f, dropObject);
  LH_FIELD(f, placeObject);
  LH_FIELD(f, playerInPrison);
  LH_FIELD(f, pickUpButton);
  LH_FIELD(f, mittenRing);
  LH_FIELD(f, dropObjectButton);
  LH_FIELD(f, placeObjectButton);
  LH_FIELD(f, textTimerOnOff);
  LH_FIELD(f, textTimer);
  LH_FIELD(f, plankaHighlighted);
  LH_FIELD(f, highlightedPlanka);
  LH_FIELD(f, highlightedPlankaTrigger);
  LH_FIELD(f, plankaHole);
  // Names and slots are paired by index, and the arrays take their size from the tables, so a new
  // table row brings its own fields.
  for (std::size_t i = 0; i < kHeldItems.size(); ++i) {
    f(kHeldItems[i].model, items[i].model);
    f(haveNames[i].c_str(), items[i].have);
    f(templateNames[i].c_str(), items[i].put);
  }
  for (std::size_t i = 0; i < kNameTexts.size(); ++i) f(kNameTexts[i], nameTexts[i]);
  for (std::size_t i = 0; i < kHintTexts.size(); ++i) f(kHintTexts[i], hintTexts[i]);
  LH_FIELD(f, dropPoint);
  LH_FIELD(f, dropPointPlanka);
  LH_FIELD(f, plockaUppObject);
  LH_FIELD(f, plockaUppNyckel);
  LH_FIELD(f, plockaUppCrossbow);
  LH_FIELD(f, pickUpTeddy);
  LH_FIELD(f, pickUpGascan);
  LH_FIELD(f, haveArrow);
  LH_FIELD(f, armborstArrowOK);
  LH_FIELD(f, oldShotgunLoaded);
  LH_FIELD(f, haveSeenMelonText);
  LH_FIELD(f, arrowArmborst);
  LH_FIELD(f, Armborstladdad);
  LH_FIELD(f, ArmborstOladdad);
  LH_FIELD(f, arrowButton);
  LH_FIELD(f, shootArrowRay);
  LH_FIELD(f, newArrow);
  LH_FIELD(f, oldShotgunAnim);
  LH_FIELD(f, ammo);
  LH_FIELD(f, shootButton);
  LH_FIELD(f, shootRay);
  LH_FIELD(f, sprayButton);
  LH_FIELD(f, sprayParticle);
  LH_FIELD(f, SpraysoundHolder);
  LH_FIELD(f, useRemoteButton);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, Morga);
  LH_FIELD(f, gameController);
  targetFields(f);
  LH_METHOD(f, OtherDo1);
  LH_METHOD(f, OtherDo2);
  LH_METHOD(f, OtherDo3);
  LH_METHOD(f, OtherDo4);
}

}  // namespace game
