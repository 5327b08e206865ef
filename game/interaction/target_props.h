#pragma once
// Small props of the targets: the plank's hit spot that lets the player through, the sauna bar
// knocked down, the tunnel lock pushed aside, the generator's start-up, and the plate the spider
// comes to eat from.
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

class plankaHitSpot final : public engine::Component {
  COMPONENT_TYPE(plankaHitSpot)

 public:
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields&) override {}
};

class bomDestroyTrigger final : public engine::Component {
  COMPONENT_TYPE(bomDestroyTrigger)

 public:
  static constexpr float kGoneAfter = 10.0f;
  engine::SoundName taBortPlanka;
  bool soundPlaying = false;
  engine::Ref<engine::Object> morga;  // carries EnemyAIMorga
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class moveTunnellock final : public engine::Component {
  COMPONENT_TYPE(moveTunnellock)

 public:
  static constexpr float kGoneAfter = 20.0f;
  bool LockMoved = false;
  engine::SoundName ObjectLjud;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

class generatorSound final : public engine::Component {
  COMPONENT_TYPE(generatorSound)

 public:
  static constexpr float kRunsAfter = 2.0f;
  engine::SoundName generatorStart, generatorRun;
  void startGen();
  void runGen();
  void fields(engine::Fields& f) override;

 private:
  engine::Sequence runLater();
};

class spiderFoodTrigger final : public engine::Component {
  COMPONENT_TYPE(spiderFoodTrigger)

 public:
  engine::Ref<engine::Object> Spider;  // carries spiderControll
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
