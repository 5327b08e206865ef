#pragma once
// The loading overlay: one object that survives scene loads and, whenever the active scene has
// changed, shows the overlay with a random picture while its bar climbs, then hides it.
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class LoadingShow final : public engine::Component {
  COMPONENT_TYPE(LoadingShow)

 public:
  static constexpr float kStep = 0.04f;  // of the bar, every 0.03 s
  static constexpr float kStepSeconds = 0.03f;
  static constexpr float kHoldSeconds = 0.5f;  // at the full bar

  engine::Ref<engine::Object> objectToActivate;
  engine::Ref<engine::Slider> progressBar;
  engine::Ref<engine::Image> imageToReplace;
  std::vector<engine::SpriteName> randomSprites;
  std::string nowLevel;

  void awake() override;
  void update() override;
  void ActivateAndHideWithProgress();
  void fields(engine::Fields& f) override;

 private:
  engine::Sequence overlay();
};

}  // namespace game
