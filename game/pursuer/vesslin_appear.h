#pragma once
// The apparition at the cradle. Once shown it fades in for 5 s, out for 4 s, in for 5 s and out
// for the last 7 s, its particles stopping for the final 4, and then it is gone (21 s in all).
// A zone on the way hides it early.
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

class vesslinAppear final : public engine::Component {
  COMPONENT_TYPE(vesslinAppear)

 public:
  bool VesslinAppear = false;                  // shown and fading
  bool fadeUpDown = false;                     // false fades in, true fades out
  float fadeSpeed = 0;                         // scene value: alpha per second is 0.01 of it
  engine::Ref<engine::Object> vesslinTexture;  // renderers whose material alpha fades
  engine::Ref<engine::Object> vesslinHairTexture;
  engine::Ref<engine::Object> particleSys;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  engine::Sequence appear();
};

class deactivateVesslin final : public engine::Component {
  COMPONENT_TYPE(deactivateVesslin)

 public:
  engine::Ref<engine::Object> vesslin;

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
