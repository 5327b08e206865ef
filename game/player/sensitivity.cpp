#include "game/player/sensitivity.h"

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/ui/gui.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"

namespace game {

void saveSensitivityData::fields(engine::Fields& f) { LH_FIELD(f, sliderValue); }

void saveSensitivityData::awake() {
  object().setPersistent(true);
  sliderValue = settingsOf(world()).sensitivity();
  // One holder at a time, and the newest wins, as for any persistent object: the menu's and the
  // house's holders are different objects of one job, and the new scene's references name its own.
  scene().replaceSurvivors(object(),
                           [](const engine::Object& o) { return o.getComponent<saveSensitivityData>() != nullptr; });
}

void SaveSensitivityData::awake() { object().setPersistent(true); }

void SensitivitySlider::fields(engine::Fields& f) {
  LH_FIELD(f, hSliderValue);
  LH_FIELD(f, style);
  LH_FIELD(f, style1);
  LH_FIELD(f, savedValue);
}

engine::Rect SensitivitySlider::sliderRect(engine::vec2 screen) {
  // Integer halves of the screen.
  float w = static_cast<float>(static_cast<int>(screen.x) / 2);
  float h = static_cast<float>(static_cast<int>(screen.y) / 2);
  return {w * 0.69f, h, w * 0.6073298f, h * 0.1024096f};
}

float SensitivitySlider::thumbWidth(engine::vec2 screen) {
  return static_cast<float>(static_cast<int>(screen.x) / 2) * 0.06f;
}

void SensitivitySlider::start() {
  GameSettings settings = settingsOf(world());
  if (settings.slideData() == 0) settings.storeSensitivity(kDefaultSensitivity);
  hSliderValue = static_cast<float>(settings.slideData());
}

void SensitivitySlider::update() { componentOn<saveSensitivityData>(savedValue).sliderValue = hSliderValue; }

void SensitivitySlider::onGUI() {
  engine::vec2 screen = engine::screenSize(world());
  engine::GuiSliderStyle look;
  look.thumbWidth = thumbWidth(screen);
  look.track = style;
  look.thumb = style1;
  hSliderValue = engine::Gui::of(world()).horizontalSlider(sliderRect(screen), hSliderValue, kMinSensitivity,
                                                           kMaxSensitivity, look);
}

}  // namespace game
