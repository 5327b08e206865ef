#pragma once
// The button over the spider's hatch: shot (the shotgun calls closeSpiderlucka) or struck by an
// arrow, it drops the hatch once. With the spider in its nest that shuts it in for good; with
// the spider out and not biting, its home moves out past the hatch and it comes for him.
#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {
class Collider;
}

namespace game {

class shootSpiderButton final : public engine::Component {
  COMPONENT_TYPE(shootSpiderButton)

 public:
  bool buttonShot = false;
  engine::Ref<engine::Object> luckaAnim;  // the hatch, with its "SpiderLuckaClose" clip and audio source
  engine::Ref<engine::Object> spider;     // carries the spider's controller
  engine::Ref<engine::Object> spiderTrigger1, spiderTrigger2, leaveTrigger, shootbutton, foodPos, spiderNestpos,
      spiderStartpos;
  // Where the nest and start poses go when the hatch drops behind a spider that is out.
  engine::Ref<engine::Object> spiderNestposShut, spiderStartposShut;
  engine::SoundName luckaFaller;

  void closeSpiderlucka() { dropHatch(false); }
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

 private:
  void dropHatch(bool byArrow);
};

}  // namespace game
