#pragma once
// Under the guillotine's blade: when the falling blade arrives it cuts a melon that lies there
// (once, revealing the key inside), the thud calls her, and the lever can be pulled again 1.6 s
// after the blade arrived.
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/template.h"

namespace engine {
class Collider;
}

namespace game {

class giljotinTrigger final : public engine::Component {
  COMPONENT_TYPE(giljotinTrigger)

 public:
  static constexpr const char* kBladeTag = "giljotinklinga";
  static constexpr const char* kLeverTag = "giljotinspak";
  static constexpr float kLeverBack = 1.6f;

  engine::Ref<engine::Object> melon, deladMelon;  // whole and cut
  engine::Ref<engine::Object> Morga;
  engine::Template spawnObject;
  engine::Ref<engine::Object> ParentObject;
  engine::SoundName ObjectLjud;
  bool touchGround = false;
  bool meloninPlace = false;            // set when the melon is put under the blade
  engine::Ref<engine::Object> spak;     // the lever
  engine::Ref<engine::Object> keyShow;  // the key inside the melon

  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

  engine::Sequence bladeDown();

 private:
  void playSound();
};

}  // namespace game
