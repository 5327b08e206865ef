#pragma once
// The end scene after the door escape. Two ways it plays: the ordinary one, where she stands at
// the house and the fog closes in on the road, and the one after the teddy was put in its
// cradle, where the ghost's picture fades away over the teddy. Practice shows her at home
// instead. Both end in the main menu.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Animation;
class Image;
class MeshRenderer;
}  // namespace engine

namespace game {

class startEndScene final : public engine::Component {
  COMPONENT_TYPE(startEndScene)

 public:
  static constexpr float kFogCloseRate = 9.0f;     // fog end distance lost per second
  static constexpr float kVesslinFadeRate = 0.3f;  // picture alpha per second, times fadeSpeed

  bool fog = false;          // the fog closes in
  bool vesslinFade = false;  // the ghost's picture fades
  float fadeSpeed = 1;
  float fadeBlackSpeed = 0;

  engine::Ref<engine::Image> blackScreen;
  engine::Ref<engine::Object> morga1, morga2, morga2Gone, morga3Home, MorgaGoneTeddy, teddy;
  engine::Ref<engine::Animation> morga1Anim, morgaAnim;
  engine::Ref<engine::Object> cam1, cam2, soundEffects;
  engine::Ref<engine::MeshRenderer> vesslinTexture;
  engine::Ref<engine::Object> theEndText1, theEndText2;

  void start() override;
  void update() override;

  engine::Sequence startTheEnd1();
  engine::Sequence startTheEnd2();
  void readyToMainMenu();

  void fields(engine::Fields& f) override;

 private:
  bool practice() const;
};

}  // namespace game
