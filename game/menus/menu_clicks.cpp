/*
 * Plays the click sounds and connects buttons to their handlers. Callers hand clickSound,
 * menuClick or gameClick a holder object; each looks up a different component on it and lets that
 * play the sound. soundEffectsMenu also resets time and audio when it awakes.
 */
#include "game/menus/menu_clicks.h"

#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/state/background_sound.h"

namespace game {

namespace {

// Throws instead of returning null, so callers can use the result directly; the message names the
// sound and the holder.
template <class T>
T& required(engine::Object& holder, const char* what) {
  auto* c = holder.getComponent<T>();
  if (!c) throw engine::MissingReference(std::string(what) + " needs its sound component on " + holder.name());
  return *c;
}

// Plays at the component's own position, and stays silent when the world has no audio system.
void playHere(const engine::Component& c, const engine::SoundName& clip) {
  if (auto* audio = c.world().system<engine::AudioSystem>())
    audio->playClipAtPoint(clip, c.object().transform().position());
}

}  // namespace

void ButtonClicks::clickButton() { playHere(*this, buttonclick); }
void ButtonClicks::beartrap() { playHere(*this, bearTrap); }

void ButtonClicks::fields(engine::Fields& f) {
  LH_FIELD(f, buttonclick);
  LH_FIELD(f, bearTrap);
  LH_METHOD(f, clickButton);
  LH_METHOD(f, beartrap);
}

// Clears what a pause may have left behind: stopped time, paused audio or a lowered listener
// volume.
void soundEffectsMenu::awake() {
  time().timeScale = 1;
  if (auto* audio = world().system<engine::AudioSystem>()) {
    audio->setPaused(false);
    audio->setListenerVolume(1);
  }
}

void soundEffectsMenu::buttonClick() {
  auto* source = getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("soundEffectsMenu needs an AudioSource on " + name());
  source->playOneShot(knappLjud);
}

void soundEffectsMenu::fields(engine::Fields& f) {
  LH_FIELD(f, knappLjud);
  LH_METHOD(f, buttonClick);
}

// The three are not interchangeable: a holder carrying only soundEffectsMenu makes clickSound
// throw.
void clickSound(engine::Object& ljudHolder) { required<ButtonClicks>(ljudHolder, "the click sound").clickButton(); }
void menuClick(engine::Object& ljudHolder) { required<soundEffectsMenu>(ljudHolder, "the menu click").buttonClick(); }
void gameClick(engine::Object& soundHolder) { required<backgroundSound>(soundHolder, "the game click").buttonClick(); }

// Handlers that capture this need their component alive for as long as the button can call them.
void listenToClicks(engine::Button& button, std::function<void()> onClick) {
  button.addClickListener(std::move(onClick));
}

}  // namespace game
