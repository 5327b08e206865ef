#pragma once
// The end of a day after a capture: fade to black, put the player, the pursuer, the controls,
// doors and flags back, and start the next morning. Lives on the game controller, never on the
// player: switching the player off must not cut it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace game {

class endDay final : public engine::Component {
  COMPONENT_TYPE(endDay)

 public:
  bool enDayStart = false;  // a day end is running

  engine::Ref<engine::Image> blackScreenTexture;
  engine::Ref<engine::Animation> playerBedAnim;
  engine::Ref<engine::Object> playerInBedCam;
  engine::Ref<engine::Object> Morga, MorgaStartPos, Player, PlayerStartPos;
  engine::Ref<engine::Object> playerCam, playerHead;
  engine::Ref<engine::Object> joystick;
  engine::Ref<engine::Image> joystickTexture, joystickRingTexture;
  engine::Ref<engine::Object> crouchButton, optionButton, mittPrick, swipe, brunnsvevButton;
  engine::Ref<engine::Object> bedButton1, bedButton2, bedButton3;
  engine::Ref<engine::Object> dropButtonHolder, shootButtonHolder;
  engine::Ref<engine::Object> coffinButton1, coffinButton2, carButton;
  engine::Ref<engine::Object> trapButton, trapBar;
  engine::Ref<engine::Object> sprayButton, remoteButton, remoteAndSprayButtonParent;
  engine::Ref<engine::Object> daysCountHolder;  // startNewDay and resetDay
  engine::Ref<engine::Object> furnitureHolder;  // furnitureControlls
  engine::Ref<engine::Object> DoorHolder;       // openDoors
  engine::Ref<engine::Object> PickUpHolder;     // PickUp
  engine::Ref<engine::Object> soundHolder2, Sound1, Sound2, Sound3;
  engine::Ref<engine::Object> teddyMusicHolder, morgaHuntMusicHolder;
  engine::Ref<engine::Object> spraySoundHolder, bastuSteamHolder;
  engine::Ref<engine::Object> cameraSee, prisonDoorTrigger, prisonDoor, prisonGaller, prisonGallerColliders;
  engine::Ref<engine::Object> Spider;
  engine::Ref<engine::Object> MorgaEyeLock, MorgaBlindSensor;
  std::vector<engine::Ref<engine::Object>> beartraps;  // the dropped traps found by the last sweep

  // A second request while one runs is ignored.
  engine::Sequence EndDay();
  // Removes every trap the pursuer has dropped (tagged "BearTrapActivated").
  void beartrapDestroy();

  void fields(engine::Fields& f) override;

 private:
  void resetPlayer(const engine::Ref<engine::Object>& mainCamera);
  void resetControls();
  void resetPursuer();
};

}  // namespace game
