/*
 * Takes the game from start-up to the main menu through timed sequences. Health sets the language
 * and then loads its next scene, at once or after the notice; splashScreenStart plays the logo and
 * loads the menu; backToMenu restores time and volume there. The waits are coroutine steps, so
 * start() returns while a sequence is still running.
 */
#include "game/menus/scene_flow.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/host/host_bridge.h"
#include "game/menus/localization.h"

namespace game {

using engine::wait;

bool Health::skipsNotice(std::string_view channel) {
  return channel == "none" || channel == "overseas" || channel == "hwedu";
}

void Health::start() {
  // Every start goes back to the channel's language: a choice made with the language button
  // lasts one run. A manager already made for this scene's texts follows at once.
  const std::string lang = languageForChannel(kDesktopChannel);
  settingsOf(world()).setLang(lang);
  if (auto* manager = world().system<LocalizationManager>()) manager->setLang(lang);
  // With the channel "overseas" this branch is taken: the notice is hidden and the next scene
  // loads without a wait. The return keeps showNotice() from loading it a second time.
  if (skipsNotice(kDesktopChannel)) {
    health->setActive(false);
    world().loadScene(NextScene);
    return;
  }
  startSequence(showNotice());
}

engine::Sequence Health::showNotice() {
  health->setActive(true);
  co_await wait(kNoticeSeconds);
  world().loadScene(NextScene);
}

void Health::fields(engine::Fields& f) {
  LH_FIELD(f, health);
  LH_FIELD(f, NextScene);
}

void splashScreenStart::start() { startSequence(play()); }

// The waits must add up to kMenuAfter: 3.4 + 2.0 + 0.05 + 5.0 = 10.45 s. A change to one of them
// has to be made there too.
engine::Sequence splashScreenStart::play() {
  co_await wait(3.4f);
  if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(sound2);
  co_await wait(2.0f);
  // logoImage is optional and is used only when a sprite name is set, so a scene without the image
  // must leave both names empty.
  if (!logoSmeared.empty()) logoImage->setSprite(logoSmeared.name);
  co_await wait(0.05f);
  if (!logoPlain.empty()) logoImage->setSprite(logoPlain.name);
  co_await wait(5.0f);
  changeHostState(*this, host_state::kMainMenu);
  world().loadScene("Menu");
}

void splashScreenStart::fields(engine::Fields& f) {
  LH_FIELD(f, sound2);
  LH_OPTIONAL(f, logoImage);
  LH_FIELD(f, logoPlain);
  LH_FIELD(f, logoSmeared);
}

void backToMenu::awake() {
  time().timeScale = 1;
  if (auto* audio = world().system<engine::AudioSystem>()) audio->setListenerVolume(1);
}

}  // namespace game
