#pragma once
// The game-over cutscenes the day cycle starts when no day is left. Each ends with the
// game-over image, the report of the run's end to the host and the return to the menu. For now each cutscene is its
// shared frame only: the screen goes black, the game-over image shows and fades, and the menu loads; the staged scenes
// in between (the cellar, the guillotine, the car) are not built yet.
#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Image;
}

namespace game {

class playerDead final : public engine::Component {
  COMPONENT_TYPE(playerDead)

 public:
  engine::Ref<engine::Image> blackScreenTexture;
  engine::Ref<engine::Object> gameOverText;
  engine::Ref<engine::Image> gameOverTexture;
  engine::Ref<engine::Object> playerInBed;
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
  engine::Sequence cutscene(int which);
  engine::Sequence tail();
  void toMainMenu();
};

}  // namespace game
