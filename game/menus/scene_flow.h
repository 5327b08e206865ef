#pragma once
// The way from start-up to the main menu: the notice, the logo, and the menu's own reset.
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace engine {
class Image;
}

namespace game {

// The desktop game runs without a host application; the channel's value is ours to give, and the
// desktop release is the overseas one: English, no start-up notice.
inline constexpr const char* kDesktopChannel = "overseas";

// The start-up notice. On the channels that need no notice it is hidden and the next scene
// loads at once; on the others it stays up for 3 s.
class Health final : public engine::Component {
  COMPONENT_TYPE(Health)

 public:
  static constexpr float kNoticeSeconds = 3.0f;

  engine::Ref<engine::Object> health;  // the notice
  std::string NextScene;               // the logo scene

  static bool skipsNotice(std::string_view channel);

  void start() override;
  void fields(engine::Fields& f) override;

 private:
  engine::Sequence showNotice();
};

// The logo: a pause, the sting, the smeared then the plain picture, then the main menu.
class splashScreenStart final : public engine::Component {
  COMPONENT_TYPE(splashScreenStart)

 public:
  engine::SoundName sound2;
  engine::Ref<engine::Image> logoImage;
  engine::SpriteName logoPlain, logoSmeared;  // empty: the picture stays as the scene drew it

  // When the menu loads, counted from the logo's start.
  static constexpr float kMenuAfter = 3.4f + 2.0f + 0.05f + 5.0f;

  void start() override;
  void fields(engine::Fields& f) override;

 private:
  engine::Sequence play();
};

// In the menu scene: whatever paused or muted the run before, the menu runs at normal time and
// full volume.
class backToMenu final : public engine::Component {
  COMPONENT_TYPE(backToMenu)

 public:
  void awake() override;
};

}  // namespace game
