#pragma once
// The day end when she finds him under a bed: the screen goes black while she looks, the bed's
// view and button are put back, and the next morning starts as after any other capture. It runs
// beside the ordinary day end, not through it: it has no guard of its own and leaves the ambience
// holders, the prison, the spider and the coffin and car buttons alone.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace game {

class CameraFollowExample;

class playerCaughtUnderBed final : public engine::Component {
  COMPONENT_TYPE(playerCaughtUnderBed)

 public:
  static constexpr int kBeds = 3;
  // The yaw each bed's view rests at, as its hide button leaves it.
  static constexpr std::array<float, kBeds> kRestYaw = {-90, 90, 270};

  engine::Ref<engine::Image> blackScreenTexture;
  engine::Ref<engine::Object> daysCountHolder;  // startNewDay and resetDay
  engine::Ref<engine::Animation> playerBedAnim;
  engine::Ref<engine::Object> playerInBedCam;
  engine::Ref<engine::Object> Morga, Player, PlayerStartPos, MorgaStartPos, playerCam;
  engine::Ref<engine::Object> joystick;
  engine::Ref<engine::Image> joystickTexture, joystickRingTexture;
  engine::Ref<engine::Object> crouchButton, optionButton, mittPrick;
  engine::Ref<engine::Object> furnitureHolder;  // furnitureControlls
  engine::Ref<engine::Object> allBedButtons;
  // Per bed: the view under it, the object that shows that view, and its hide button. A house
  // without a bed's hiding place leaves them unset and that bed is skipped.
  std::array<engine::Ref<engine::Object>, kBeds> bedCam, bedCamHolder, bedButton;
  engine::Ref<engine::Object> playerStop;             // "Main Camera", found when he is switched on
  engine::Ref<CameraFollowExample> playerStopscript;  // its look component
  engine::Ref<engine::Object> DoorHolder;             // openDoors
  engine::Ref<engine::Object> PickUpHolder;           // PickUp
  engine::Ref<engine::Object> dropButtonHolder, shootButtonHolder, dropButton;
  engine::Ref<engine::Object> soundHolder2;  // backgroundSound
  engine::Ref<engine::Object> teddyMusicHolder, morgaHuntMusicHolder;
  engine::Ref<engine::Object> bastuSteamHolder, spraySoundholder, remoteAndSprayButtonParent;
  std::vector<engine::Ref<engine::Object>> beartraps;  // the sprung traps found by the last sweep

  // Started by her decision step once she has looked under the bed he hides under.
  engine::Sequence EndDayUnderBed();
  // Removes every sprung trap (tagged "BearTrapActivated").
  void beartrapDestroy();

  void fields(engine::Fields& f) override;

 private:
  void putBedsBack();
  void levelHisView();
  void resetPlayerAndPursuer();
};

}  // namespace game
