/*
 * Turns typed calls into reads and writes of single keys in the settings store. Nothing is cached
 * here: each getter asks the store again, so separate GameSettings objects over one store see each
 * other's writes. A few methods add rules on top, such as a default for an unset value or the
 * translation between stored graphics codes and engine levels.
 */
#include "game/common/game_settings.h"

#include <array>
#include <cmath>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/io/settings_store.h"

namespace game {

int GameSettings::read(const char* key) const { return store_.getInt(key); }
void GameSettings::write(const char* key, int value) { store_.setInt(key, value); }

int GameSettings::diffData() const { return read(keys::kDiffData); }

// Choosing 3 stores fogOnExtreme 1, and a later choice of 1 puts it back to 0; without that reset
// fogEnabled() would stay true after leaving Extreme.
void GameSettings::chooseDifficulty(int level) {
  if (level < kNormal || level > kPractice) return;
  write(keys::kDiffData, level);
  write(keys::kFogOnExtreme, level == kExtreme ? 1 : 0);
}

int GameSettings::fogOnExtreme() const { return read(keys::kFogOnExtreme); }
int GameSettings::fogOnOff() const { return read(keys::kFogOnOff); }
void GameSettings::setFogOnOff(int v) { write(keys::kFogOnOff, v); }
int GameSettings::twoLocksOnOff() const { return read(keys::kTwoLocksOnOff); }
void GameSettings::setTwoLocksOnOff(int v) { write(keys::kTwoLocksOnOff, v); }
int GameSettings::nightMareOnOff() const { return read(keys::kNightMareOnOff); }
void GameSettings::setNightMareOnOff(int v) { write(keys::kNightMareOnOff, v); }
int GameSettings::musikOnOff() const { return read(keys::kMusikOnOff); }
void GameSettings::setMusikOnOff(int v) { write(keys::kMusikOnOff, v); }
int GameSettings::graphSettings() const { return read(keys::kGraphSettings); }
void GameSettings::setGraphSettings(int v) { write(keys::kGraphSettings, v); }
int GameSettings::slideData() const { return read(keys::kSlideData); }
// 149.9 is stored as 149. Anything between -1 and 1 becomes 0, which sensitivity() reads as not
// set and answers with 150.
void GameSettings::storeSensitivity(float sliderValue) {
  write(keys::kSlideData, static_cast<int>(std::trunc(sliderValue)));
}
std::string GameSettings::lang() const { return store_.getString(keys::kLang); }
void GameSettings::setLang(const std::string& v) { store_.setString(keys::kLang, v); }
int GameSettings::randomNR() const { return read(keys::kRandomNR); }
void GameSettings::setRandomNR(int v) { write(keys::kRandomNR, v); }
int GameSettings::diffGOsceneData() const { return read(keys::kDiffGOsceneData); }
void GameSettings::setDiffGOsceneData(int v) { write(keys::kDiffGOsceneData, v); }
int GameSettings::teddyInPlace() const { return read(keys::kTeddyInPlace); }
void GameSettings::setTeddyInPlace(int v) { write(keys::kTeddyInPlace, v); }
int GameSettings::gdprOption() const { return read(keys::kGDPRoption); }
void GameSettings::setGdprOption(int v) { write(keys::kGDPRoption, v); }
int GameSettings::unlockKeys() const { return read(keys::kUnLockKey); }
// Adds to the stored count instead of replacing it: 2 stored and 3 granted gives 5, and a missing
// key counts from 0.
void GameSettings::addUnlockKeys(int granted) { write(keys::kUnLockKey, unlockKeys() + granted); }

float GameSettings::sensitivity() const {
  int stored = slideData();
  return stored == 0 ? kDefaultSensitivity : static_cast<float>(stored);
}

namespace {
// Index: the stored graphSettings value; value: the engine's quality level.
constexpr std::array<int, 3> kEngineLevelOfStoredGraphics{1, 0, 2};
}  // namespace

// The range is checked before the cast, since a negative value would turn into a huge index. A
// missing key reads as 0 and so gives level 1.
int GameSettings::engineQualityLevel() const {
  int stored = graphSettings();
  return stored >= 0 && stored < int(kEngineLevelOfStoredGraphics.size())
             ? kEngineLevelOfStoredGraphics[std::size_t(stored)]
             : -1;
}

// Searches the table for the level and returns its index: level 0 sits at index 1, so the result
// is 1, while level 3 is not found.
std::optional<int> GameSettings::storedGraphicsFor(int engineLevel) {
  for (std::size_t i = 0; i < kEngineLevelOfStoredGraphics.size(); ++i)
    if (kEngineLevelOfStoredGraphics[i] == engineLevel) return int(i);
  return std::nullopt;
}

// The result only refers to the world's store, so it must not be kept longer than that store
// lives.
GameSettings settingsOf(engine::World& world) {
  if (!world.settings()) throw engine::MissingReference("this world has no settings store");
  return GameSettings(*world.settings());
}

}  // namespace game
