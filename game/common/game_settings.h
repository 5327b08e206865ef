#pragma once
// The stored settings the game keeps between runs and hands from the menu to the house, one
// getter and setter per key. Getters keep the store's missing-key rule (0, or ""); setters write
// the exact integer codes the readers compare against.
#include <optional>
#include <string>

namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace game {

// DiffData values.
enum Difficulty : int { kNormal = 0, kEasy = 1, kHard = 2, kExtreme = 3, kPractice = 4 };

// Keys exactly as stored.
namespace keys {
inline constexpr const char* kDiffData = "DiffData";
inline constexpr const char* kFogOnExtreme = "fogOnExtreme";
inline constexpr const char* kFogOnOff = "fogOnOff";
inline constexpr const char* kTwoLocksOnOff = "twoLocksOnOff";
inline constexpr const char* kNightMareOnOff = "NightMareOnOff";
inline constexpr const char* kMusikOnOff = "musikOnOff";
inline constexpr const char* kGraphSettings = "graphSettings";
inline constexpr const char* kSlideData = "slideData";
inline constexpr const char* kLang = "lang";
inline constexpr const char* kRandomNR = "randomNR";
inline constexpr const char* kDiffGOsceneData = "DiffGOsceneData";
inline constexpr const char* kTeddyInPlace = "teddyInPlace";
inline constexpr const char* kGDPRoption = "GDPRoption";
inline constexpr const char* kUnLockKey = "UnLockKey";
}  // namespace keys

inline constexpr float kDefaultSensitivity = 150.0f;

class GameSettings {
 public:
  explicit GameSettings(engine::SettingsStore& store) : store_(store) {}

  int diffData() const;
  // A difficulty choice writes DiffData first and fogOnExtreme second (1 only for Extreme).
  // Levels outside 0..4 are never written: the call changes nothing.
  void chooseDifficulty(int level);
  int fogOnExtreme() const;
  int fogOnOff() const;
  void setFogOnOff(int v);
  int twoLocksOnOff() const;
  void setTwoLocksOnOff(int v);
  int nightMareOnOff() const;
  void setNightMareOnOff(int v);
  int musikOnOff() const;  // 0 = music on (inverted sense)
  void setMusikOnOff(int v);
  int graphSettings() const;
  void setGraphSettings(int v);
  int slideData() const;
  // The stored sensitivity truncated toward zero, as the options screens store it.
  void storeSensitivity(float sliderValue);
  std::string lang() const;
  void setLang(const std::string& v);
  int randomNR() const;
  void setRandomNR(int v);
  int diffGOsceneData() const;
  void setDiffGOsceneData(int v);
  int teddyInPlace() const;
  void setTeddyInPlace(int v);
  int gdprOption() const;
  void setGdprOption(int v);
  int unlockKeys() const;
  void addUnlockKeys(int granted);

  // Rules several readers share.
  bool fogEnabled() const { return fogOnExtreme() == 1 || fogOnOff() == 1; }
  bool extraLockRequired() const { return twoLocksOnOff() == 1 || diffData() == kExtreme; }
  bool musicOn() const { return musikOnOff() == 0; }
  // 0 means not set yet and reads as 150.
  float sensitivity() const;
  // Stored 0 and 1 are swapped: stored 0 = engine level 1, stored 1 = level 0, stored 2 = level 2;
  // -1 for a value with no level.
  int engineQualityLevel() const;
  // The stored value for an engine level (the same table read the other way); none for no level.
  static std::optional<int> storedGraphicsFor(int engineLevel);

  engine::SettingsStore& store() { return store_; }

 private:
  int read(const char* key) const;
  void write(const char* key, int value);
  engine::SettingsStore& store_;
};

// The settings of the world the component lives in; throws when the world has no store.
GameSettings settingsOf(engine::World& world);

}  // namespace game
