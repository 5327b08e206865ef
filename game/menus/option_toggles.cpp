/*
 * Carries option values both ways between the stored settings and the menu's toggles. At start,
 * and for some toggles at each update, the stored value is copied onto the toggle;
 * ToggleValueChanged() writes the toggle's state back as 0 or 1. The music components also start
 * and stop an AudioSource, and both work on the same music setting, where 0 means on.
 */
#include "game/menus/option_toggles.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/ui/toggle.h"
#include "game/common/game_settings.h"

namespace game {

namespace {

engine::AudioSource& musicOf(engine::Object& holder) {
  auto* source = holder.getComponent<engine::AudioSource>();
  if (!source) throw engine::MissingReference("the music switch needs an AudioSource on " + holder.name());
  return *source;
}

// Music that is already playing is left alone, so this can be called whatever the current state.
void startMusic(engine::AudioSource& source) {
  if (!source.isPlaying()) source.play();
}

int stored(engine::World& world, const char* key) { return settingsOf(world).store().getInt(key); }
void store(engine::World& world, const char* key, int v) { settingsOf(world).store().setInt(key, v); }

}  // namespace

// Runs at start and at every update. A stored 0 while fogOnExtreme is nonzero matches neither
// case, so the toggle keeps the state it has instead of being pulled off.
void ExtremeForcedToggle::follow() {
  const int value = stored(world(), key());
  if (value == 1)
    m_Toggle->setIsOn(true);
  else if (value == 0 && settingsOf(world()).fogOnExtreme() == 0)
    m_Toggle->setIsOn(false);
}

void ExtremeForcedToggle::ToggleValueChanged() {
  if (m_Toggle->isOn()) {
    // Switching on is stored only while fogOnExtreme is 0; otherwise a toggle that was forced on
    // would be saved as the player's own choice.
    if (settingsOf(world()).fogOnExtreme() == 0) store(world(), key(), 1);
  } else {
    store(world(), key(), 0);
  }
}

void ExtremeForcedToggle::fields(engine::Fields& f) {
  LH_FIELD(f, m_Toggle);
  LH_METHOD(f, ToggleValueChanged);
}

const char* FogOnOff::key() const { return keys::kFogOnOff; }
const char* LocksOnOff::key() const { return keys::kTwoLocksOnOff; }

void nightmareOnOff::start() {
  const int value = settingsOf(world()).nightMareOnOff();
  if (value == 0) m_Toggle->setIsOn(false);
  if (value == 1) m_Toggle->setIsOn(true);
}

// Polls the setting, so a change made elsewhere shows at the next update. Any nonzero value counts
// as on here, while start() acts only on 0 and 1.
void nightmareOnOff::update() { m_Toggle->setIsOn(settingsOf(world()).nightMareOnOff() != 0); }

void nightmareOnOff::ToggleValueChanged() { settingsOf(world()).setNightMareOnOff(m_Toggle->isOn() ? 1 : 0); }

void nightmareOnOff::fields(engine::Fields& f) {
  LH_FIELD(f, m_Toggle);
  LH_METHOD(f, ToggleValueChanged);
}

void ClickOnOffMusic::start() {
  const int value = settingsOf(world()).musikOnOff();
  if (value == 0) m_Toggle->setIsOn(true);
  if (value == 1) m_Toggle->setIsOn(false);
}

void ClickOnOffMusic::ToggleValueChanged() {
  // Fetched before anything is stored: if the holder has no AudioSource, musicOf throws and the
  // setting stays as it was.
  engine::AudioSource& music = musicOf(*musicHolder);
  if (m_Toggle->isOn()) {
    settingsOf(world()).setMusikOnOff(0);
    startMusic(music);
  } else {
    settingsOf(world()).setMusikOnOff(1);
    music.stop();
  }
}

void ClickOnOffMusic::fields(engine::Fields& f) {
  LH_FIELD(f, m_Toggle);
  LH_FIELD(f, musicHolder);
  LH_METHOD(f, ToggleValueChanged);
}

void stopMusik::start() {
  if (settingsOf(world()).musikOnOff() != 0)
    musicOf(object()).stop();
  else
    startMusic(musicOf(object()));
}

void stopMusik::turnOn() {
  musicOnOff = true;
  settingsOf(world()).setMusikOnOff(0);
  startMusic(musicOf(object()));
}

void stopMusik::turnOff() {
  musicOnOff = false;
  settingsOf(world()).setMusikOnOff(1);
  musicOf(object()).stop();
}

void stopMusik::fields(engine::Fields& f) {
  LH_FIELD(f, musicOnOff);
  LH_METHOD(f, turnOn);
  LH_METHOD(f, turnOff);
}

}  // namespace game
