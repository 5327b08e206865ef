/*
 * Plays the player's sounds from two constant tables of member pointers. kClips ties each field
 * name to its SoundName member, and kOperations ties each operation name to the clip or clips it
 * plays. Every public sound method goes through play, which finds the operation and hands its
 * clips to playClip. The fields method walks both tables, so a new sound needs a member, a row in
 * each table and, for callers in code, a method.
 */
#include "game/pursuer/sound_effects.h"

#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"

namespace game {

namespace {
using Clip = engine::SoundName soundEffects::*;

// Pairs a field name with a pointer to member, so one constant table serves every instance of the
// component.
struct ClipField {
  const char* name;
  Clip clip;
};
// A clip without a row is never offered to fields, so its member would keep its default value.
constexpr ClipField kClips[] = {
    {"PCaught", &soundEffects::PCaught},
    {"PCaughtNightmare", &soundEffects::PCaughtNightmare},
    {"exitDoorOpen", &soundEffects::exitDoorOpen},
    {"playerHit", &soundEffects::playerHit},
    {"hukaSig", &soundEffects::hukaSig},
    {"stand", &soundEffects::stand},
    {"bedNer", &soundEffects::bedNer},
    {"bedUpp", &soundEffects::bedUpp},
    {"manakin", &soundEffects::manakin},
    {"crossbowShoot", &soundEffects::crossbowShoot},
    {"crossbowLoad", &soundEffects::crossbowLoad},
    {"inCoffin", &soundEffects::inCoffin},
    {"OutCoffin", &soundEffects::OutCoffin},
    {"landSound", &soundEffects::landSound},
    {"landBRSound", &soundEffects::landBRSound},
    {"fallFloor", &soundEffects::fallFloor},
    {"placeTavelbit", &soundEffects::placeTavelbit},
    {"gunShot", &soundEffects::gunShot},
    {"inCar", &soundEffects::inCar},
    {"outCar", &soundEffects::outCar},
    {"shotgunLoad", &soundEffects::shotgunLoad},
    {"shotgunEmpty", &soundEffects::shotgunEmpty},
    {"pickUpLoaded", &soundEffects::pickUpLoaded},
    {"remoteSound", &soundEffects::remoteSound},
};

// Each operation plays its clip; the nightmare capture plays a second one over it.
struct Operation {
  const char* name;
  Clip clip;
  Clip also = nullptr;
};
// Operation names differ from the field names above, sometimes only in case: "CrossbowShoot" is an
// operation, while "crossbowShoot" is its clip's field, and play would return false for the
// latter.
constexpr Operation kOperations[] = {
    {"playerCaught", &soundEffects::PCaught},
    {"playerCaughtNightmare", &soundEffects::PCaught, &soundEffects::PCaughtNightmare},
    {"openExitDoor", &soundEffects::exitDoorOpen},
    {"playerGetHit", &soundEffects::playerHit},
    {"hukarSig", &soundEffects::hukaSig},
    {"standUp", &soundEffects::stand},
    {"underBed", &soundEffects::bedNer},
    {"fromBed", &soundEffects::bedUpp},
    {"manakinLook", &soundEffects::manakin},
    {"CrossbowShoot", &soundEffects::crossbowShoot},
    {"CrossbowLoad", &soundEffects::crossbowLoad},
    {"CoffinIn", &soundEffects::inCoffin},
    {"CoffinUt", &soundEffects::OutCoffin},
    {"playerLandSound", &soundEffects::landSound},
    {"playerLandBRSound", &soundEffects::landBRSound},
    {"playerFallFloor", &soundEffects::fallFloor},
    {"tavelbitPlace", &soundEffects::placeTavelbit},
    {"GunShoot", &soundEffects::gunShot},
    {"CarIn", &soundEffects::inCar},
    {"CarOut", &soundEffects::outCar},
    {"loadShotgun", &soundEffects::shotgunLoad},
    {"emptyShotgun", &soundEffects::shotgunEmpty},
    {"loadedPickup", &soundEffects::pickUpLoaded},
    {"clickRemote", &soundEffects::remoteSound},
};
}  // namespace

// Linear search by exact, case-sensitive text. The first matching row wins, so operation names
// must stay unique.
bool soundEffects::play(std::string_view operation) {
  for (const Operation& op : kOperations) {
    if (operation != op.name) continue;
    playClip(this->*op.clip);
    // A null member pointer tests false, so rows with two entries play one clip.
    // "playerCaughtNightmare" plays PCaught and then starts PCaughtNightmare without waiting.
    if (op.also) playClip(this->*op.also);
    return true;
  }
  return false;
}

// A free sound where the holder is now; it does not follow the holder afterwards.
void soundEffects::playClip(const engine::SoundName& clip) {
  engine::AudioSystem::of(world()).playClipAtPoint(clip, transform().position());
}

// These wrappers drop the result of play, so a misspelt name in one of them would give silence and
// no error. Rename an operation in the table and in its wrapper together.
void soundEffects::playerCaught() { play("playerCaught"); }
void soundEffects::playerCaughtNightmare() { play("playerCaughtNightmare"); }
void soundEffects::openExitDoor() { play("openExitDoor"); }
void soundEffects::playerGetHit() { play("playerGetHit"); }
void soundEffects::hukarSig() { play("hukarSig"); }
void soundEffects::standUp() { play("standUp"); }
void soundEffects::underBed() { play("underBed"); }
void soundEffects::fromBed() { play("fromBed"); }
void soundEffects::manakinLook() { play("manakinLook"); }
void soundEffects::CrossbowShoot() { play("CrossbowShoot"); }
void soundEffects::CrossbowLoad() { play("CrossbowLoad"); }
void soundEffects::CoffinIn() { play("CoffinIn"); }
void soundEffects::CoffinUt() { play("CoffinUt"); }
void soundEffects::playerLandSound() { play("playerLandSound"); }
void soundEffects::playerLandBRSound() { play("playerLandBRSound"); }
void soundEffects::playerFallFloor() { play("playerFallFloor"); }
void soundEffects::tavelbitPlace() { play("tavelbitPlace"); }
void soundEffects::GunShoot() { play("GunShoot"); }
void soundEffects::CarIn() { play("CarIn"); }
void soundEffects::CarOut() { play("CarOut"); }
void soundEffects::loadShotgun() { play("loadShotgun"); }
void soundEffects::emptyShotgun() { play("emptyShotgun"); }
void soundEffects::loadedPickup() { play("loadedPickup"); }
void soundEffects::clickRemote() { play("clickRemote"); }

// Each registered operation keeps a copy of the name pointer. It points to a string literal, so it
// stays valid long after the loop has ended.
void soundEffects::fields(engine::Fields& f) {
  for (const ClipField& c : kClips) f(c.name, this->*c.clip);
  // Scenes and animation events call the operations by name.
  for (const Operation& op : kOperations) f.method(op.name, [this, name = op.name] { play(name); });
}

}  // namespace game
