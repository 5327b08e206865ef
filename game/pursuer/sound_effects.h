#pragma once
// The player's sound table: each named operation plays its clip once as a free sound at the
// holder's position (the sound stays where it started).
#include <array>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace game {

class soundEffects final : public engine::Component {
  COMPONENT_TYPE(soundEffects)

 public:
  engine::SoundName PCaught, PCaughtNightmare, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin,
      crossbowShoot, crossbowLoad, inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit, gunShot,
      inCar, outCar, shotgunLoad, shotgunEmpty, pickUpLoaded, remoteSound;

  void playerCaught();
  void playerCaughtNightmare();  // both capture clips at once
  void openExitDoor();
  void playerGetHit();
  void hukarSig();
  void standUp();
  void underBed();
  void fromBed();
  void manakinLook();
  void CrossbowShoot();
  void CrossbowLoad();
  void CoffinIn();
  void CoffinUt();
  void playerLandSound();
  void playerLandBRSound();
  void playerFallFloor();
  void tavelbitPlace();
  void GunShoot();
  void CarIn();
  void CarOut();
  void loadShotgun();
  void emptyShotgun();
  void loadedPickup();
  void clickRemote();

  // By operation name, as scenes and animation events call them; false for an unknown name.
  bool play(std::string_view operation);

  void fields(engine::Fields& f) override;

 private:
  void playClip(const engine::SoundName& clip);
};

}  // namespace game
