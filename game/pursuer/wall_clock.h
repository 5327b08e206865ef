#pragma once
// The wall clock: walking into its trigger rings it and calls the pursuer, every time.
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"

namespace game {

class klockaTrigger final : public engine::Component {
  COMPONENT_TYPE(klockaTrigger)

 public:
  engine::Ref<engine::Object> Morga;
  engine::Template spawnObject;
  engine::Ref<engine::Object> ljudHolder;  // carries klockaRinger

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class klockaRinger final : public engine::Component {
  COMPONENT_TYPE(klockaRinger)

 public:
  static constexpr const char* kRingClip = "Klocka";
  bool startKlock = false;
  engine::SoundName klockljud;

  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
