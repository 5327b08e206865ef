/*
 * A click runs TaskOnClick(), which reads PlayerHiding to choose hide() or leave() and then
 * redraws the button's face. Both directions take their flags, headings and sounds from row(),
 * while view(), closeOver() and openUp() let the bed and coffin classes supply their camera object
 * and lid. The two methods mirror one another: the pair of flags that hide() sets on the
 * EnemyAIMorga component is the pair that leave() clears, so the row must not change while he is
 * hidden.
 */
#include "game/player/hide_buttons.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

using E = EnemyAIMorga;

// The three beds share the kind flag and both sounds; only the place flag and the heading on
// leaving differ.
const HidingPlaceRow bedButton::kRows[kBeds] = {
    {&E::playerHidingUnderBed, &E::hidingUnderBed1, -90, 90, "underBed", "fromBed"},
    {&E::playerHidingUnderBed, &E::hidingUnderBed2, -90, 0, "underBed", "fromBed"},
    {&E::playerHidingUnderBed, &E::hidingUnderBed3, -90, -90, "underBed", "fromBed"},
};

// Unlike the beds, the two coffins have separate kind flags as well as separate place flags.
const HidingPlaceRow coffinButton::kRows[kCoffins] = {
    {&E::playerHidingInCoffin, &E::hidingInCoffin4, -180, 0, "CoffinIn", "CoffinUt"},
    {&E::playerHidingInCoffinBackyard, &E::hidingInCoffinBY, -180, 0, "CoffinIn", "CoffinUt"},
};

namespace {
// A row number outside the table is a wiring fault: it stops the click like a missing reference.
template <std::size_t N>
const HidingPlaceRow& rowAt(const HidingPlaceRow (&rows)[N], int number, const char* what) {
  if (number < 1 || number > static_cast<int>(N))
    throw engine::MissingReference(std::string("no ") + what + " number " + std::to_string(number));
  // Numbers count from 1 and the array from 0, so bed 3 reads rows[2].
  return rows[number - 1];
}
}  // namespace

void HideButton::start() {
  // A click after this component is gone does nothing.
  engine::Ref<engine::Component> self(this);
  btn1->addClickListener([self, this] {
    if (self) TaskOnClick();
  });
  showFace();
}

void HideButton::TaskOnClick() {
  if (PlayerHiding)
    leave();
  else
    hide();
  showFace();
}

void HideButton::hide() {
  // The row is looked up first, so a bad number throws before anything in the scene has changed.
  const HidingPlaceRow& place = row();
  setActive(player, false);
  PlayerHiding = true;
  setActive(view(), true);
  underBedCam->transform().setLocalEulerAngles({0, place.viewYaw, 0});
  closeOver();
  E& her = componentOn<E>(morga);
  her.*place.hiding = true;
  her.*place.place = true;
  her.playerNearMorga = false;
  // leave() switches the first six of these back on; the last three are not in its list.
  for (auto* off : {&joystick, &crouchButton, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder,
                    &dropButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
    setActive(*off, false);
  componentOn<soundEffects>(soundHolder).play(place.inSound);
}

void HideButton::leave() {
  const HidingPlaceRow& place = row();
  setActive(view(), false);
  // He is moved while still switched off, so his body does not come on at the spot where he went
  // in.
  player->transform().setPosition(playerPosition->transform().position());
  setActive(player, true);
  player->transform().setLocalEulerAngles({0, place.leaveYaw, 0});
  PlayerHiding = false;
  E& her = componentOn<E>(morga);
  her.*place.hiding = false;
  her.*place.place = false;
  // The pick-up and door buttons come back when the look ray next finds something for them.
  for (auto* on :
       {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder})
    setActive(*on, true);
  setActive(spraySoundholder, false);
  setActive(sprayParticle, false);
  // The component and the field are addressed by name in strings, so renaming either one means
  // changing this line too.
  writeField(*sprayButton, "sprayPepper", "sprayTime", false);
  openUp();
  componentOn<soundEffects>(soundHolder).play(place.outSound);
}

void HideButton::showFace() {
  if (button) button->icon = PlayerHiding ? UnhideTexture : hideTexture;
}

void HideButton::hideButtonFields(engine::Fields& f) {
  LH_FIELD(f, btn1);
  f.method("TaskOnClick", [this] { TaskOnClick(); });
  LH_FIELD(f, PlayerHiding);
  LH_FIELD(f, player);
  LH_FIELD(f, morga);
  LH_FIELD(f, underBedCam);
  LH_FIELD(f, playerPosition);
  LH_FIELD(f, joystick);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, dropButtonHolder);
  LH_FIELD(f, shootButtonHolder);
  LH_FIELD(f, shootGunButtonHolder);
  LH_FIELD(f, sprayButtonHolder);
  LH_FIELD(f, spraySoundholder);
  LH_FIELD(f, sprayParticle);
  LH_FIELD(f, sprayButton);
  LH_FIELD(f, pickupButton);
  LH_FIELD(f, openDoorButton);
  LH_FIELD(f, mittenRing);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, hideTexture);
  LH_FIELD(f, UnhideTexture);
  LH_FIELD(f, button);
}

const HidingPlaceRow& bedButton::row() const { return rowAt(kRows, bed, "bed"); }

void bedButton::fields(engine::Fields& f) {
  hideButtonFields(f);
  LH_FIELD(f, bed);
  LH_FIELD(f, underBed);
}

const HidingPlaceRow& coffinButton::row() const { return rowAt(kRows, coffin, "coffin"); }

// This replaces the lid's whole local rotation, so its yaw and roll become 0 whatever they were;
// openUp() does the same.
void coffinButton::closeOver() { coffinLock->transform().setLocalEulerAngles({lockRotXNer, 0, 0}); }

void coffinButton::openUp() { coffinLock->transform().setLocalEulerAngles({lockRotXUpp, 0, 0}); }

void coffinButton::fields(engine::Fields& f) {
  hideButtonFields(f);
  LH_FIELD(f, coffin);
  LH_FIELD(f, inCoffin);
  LH_FIELD(f, coffinLock);
  LH_FIELD(f, lockRotXNer);
  LH_FIELD(f, lockRotXUpp);
}

}  // namespace game
