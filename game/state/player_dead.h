#pragma once
// The game-over cutscenes the day cycle starts when no day is left: the cellar (standard), the
// guillotine and the car, each staged in the house, and Practice's, which is the shared tail
// alone. Every one ends with the game-over image, the report of the run's end to the host and the
// return to the menu. The screen fades ignore the time scale, so a paused game cannot freeze them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

namespace game {

class playerDead final : public engine::Component {
  COMPONENT_TYPE(playerDead)

 public:
  engine::Ref<engine::Image> blackScreenTexture;
  engine::Ref<engine::Object> gameOverText;
  engine::Ref<engine::Image> gameOverTexture;
  engine::Ref<engine::Object> bloodscreenEnd;
  engine::Ref<engine::Object> playerInBed, player;
  engine::Ref<engine::Object> morga, MorgaEndPos;
  engine::Ref<engine::Object> cellarDoor;
  // The cellar: her at the bed, then his view from the cell floor with her leaning over him.
  engine::Ref<engine::Object> cam1, cam2, morgaOverPlayer;
  engine::Ref<engine::Animation> morgaOverPlayerAnim;
  engine::Ref<engine::Object> soundHolder, musicHolder, BGnoiceHolder;
  // The guillotine: a stage of its own with her figure, the blade and its sound.
  engine::Ref<engine::Object> endScene2;
  engine::Ref<engine::Animation> morgaAnimHolder, giljoAnimHolder;
  engine::Ref<engine::Object> giljoSoundHolder;
  // The car: his view from the passenger seat, her at the wheel, reversing and ramming the wall.
  engine::Ref<engine::Object> PlayerendScene3, Car, CarStartPos, carSensors, carBumper, Motorhuv, morgaInCar;
  engine::Ref<engine::Object> carEngineStart, carEngineSound, carReverseSound, carForwardSound, carCrashSound;
  engine::Ref<engine::Object> gameController;  // carries FetchAds, which returns to the menu
  bool endSceneRunning = false;
  bool endSceneRunning2 = false;
  bool endSceneRunning3 = false;
  // The cutscene started last ("startEndScene", "startEndScene2", "startEndScene3",
  // "gameOverNoMorga"), empty before any.
  std::string lastCutscene;

  engine::Sequence startEndScene();
  engine::Sequence startEndScene2();
  engine::Sequence startEndScene3();
  engine::Sequence gameOverNoMorga();

  void fields(engine::Fields& f) override;

 private:
  void begin(const char* name);
  void fadeBlack(float alpha, float seconds);
  engine::Sequence tail();
  void toMainMenu();
};

}  // namespace game
