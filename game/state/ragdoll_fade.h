#pragma once
// Her limp body after a knock-out: it lies a while, fades out over a few seconds, then starts the
// countdown that brings her back and removes itself. A deadly fall of the player makes it fade
// at once. The body after the shotgun starts the longer countdown; otherwise the two are alike.
#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class MeshRenderer;
struct Shader;
}  // namespace engine

namespace game {

class morgaRestart;

class limpBodyFade : public engine::Component {
 public:
  engine::Ref<engine::Object> gameController;                             // "GameController", found at creation
  bool ragdollFade = true;                                                // the fade runs
  std::string shader1;                                                    // the body's own look (scene value)
  const engine::Shader* shader2 = nullptr;                                // the see-through look it fades in
  engine::Ref<engine::MeshRenderer> rend;                                 // the body
  engine::Ref<engine::MeshRenderer> ragdollTexture, Hair;                 // fade by alpha
  engine::Ref<engine::Object> leg1Texture, leg2Texture, Eyes, Tand, Bat;  // hidden while fading
  float fadeStartTime = 0;  // seconds she lies before the fade (scene value)
  float timerCount = 5;     // fade seconds left
  bool checkFadeEarly = true;

  static constexpr float kExtremeLieSeconds = 15;
  static constexpr float kAlphaPerSecond = 0.2f;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 protected:
  // Which of her return countdowns this body starts once it has faded.
  virtual void startReturn(morgaRestart& restart) const = 0;

 private:
  engine::Sequence lieStill();
};

// After an arrow, the sauna or the car.
class RagdollFade final : public limpBodyFade {
  COMPONENT_TYPE(RagdollFade)
 protected:
  void startReturn(morgaRestart& restart) const override;
};

// After the shotgun.
class RagdollShotFade final : public limpBodyFade {
  COMPONENT_TYPE(RagdollShotFade)
 protected:
  void startReturn(morgaRestart& restart) const override;
};

}  // namespace game
