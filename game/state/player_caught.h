#pragma once
// The player's side of a capture. The request flags are written by the pursuer, the spider and
// the exploding trap; `fallingDead()` is started by the movement controller on a deadly fall.
// Each capture freezes the player and hands over to the day end.
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "game/common/fall_death_handler.h"

namespace game {

class CameraFollowExample;

class playerCaught final : public FallDeathHandler {
  COMPONENT_TYPE(playerCaught)

 public:
  bool morgaTakePlayer = false;
  bool spiderBitePlayer = false;
  bool explodingPlayer = false;
  bool startFOV = false;
  bool stopFOV = false;
  float speed = 1;
  bool soundPlaying = false;  // one capture sound per day; the day end clears it

  engine::Ref<engine::Object> playerStop;             // "Main Camera", found at start
  engine::Ref<CameraFollowExample> playerStopscript;  // its look component
  engine::Ref<engine::Object> morga;                  // the pursuer root (EnemyAIMorga)
  engine::Ref<engine::Object> player;                 // carries FPSControllerNEW
  engine::Ref<engine::Object> footstepScriptHolder;   // carries Footsteps
  engine::Ref<engine::Object> gameController;         // carries endDay, morgaRestart
  engine::Ref<engine::Object> soundHolder;            // carries soundEffects
  engine::Ref<engine::Object> dooropener;             // carries openDoors
  engine::Ref<engine::Object> seeHolder;              // carries PickUp
  engine::Ref<engine::Object> MainCam;                // the camera's animation holder
  engine::Ref<engine::Object> morgaEye;               // her eye point, turned to when she takes him
  engine::Ref<engine::Object> spiderPos;              // turned to when the spider bites
  engine::Ref<engine::Object> playerEye;              // what turns
  engine::Ref<engine::Object> joystick, swipe, duckaKnapp, playerHukaKnapp, optionButton, trapButton, trapBar,
      removeBar, bedButton1, bedButton2, bedButton3, CoffinButton1, CoffinButton2, CarButton;

  // She has him: turn to her eye, the capture sound, then the day end (with "PlayerDie" first
  // in the striking capture).
  engine::Sequence faceMorga();
  // The spider has him: as faceMorga, turning to the spider, silent.
  engine::Sequence faceSpider();
  // Deadly fall: freeze, "PlayerDie", bring a knocked-out pursuer back, then the day end.
  engine::Sequence fallingDead();
  // A trap blew up: the same steps as a deadly fall.
  engine::Sequence playerExplode();
  // Starts fallingDead() on this component (for callers that hold no sequence handle).
  void startFallingDead() override;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void freeze();
  void turnEyeTowards(const engine::Ref<engine::Object>& at);
  void dieClip();
  engine::Sequence dieOnTheSpot();  // fallingDead and playerExplode
  void handOverToDayEnd();
};

}  // namespace game
