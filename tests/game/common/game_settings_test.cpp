/*
 * Checks how game options are written to a key-value store and read back, including the defaults
 * used when a key is absent. Each test opens its own empty in-memory store and wraps it in
 * GameSettings, then compares what the wrapper returns with the raw keys beneath it.
 */
#include <gtest/gtest.h>

#include "engine/io/settings_store.h"
#include "game/common/game_settings.h"

using namespace game;

namespace {

// The store must stay declared before s, whose initialiser dereferences it.
struct Store {
  std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openInMemory();
  GameSettings s{*store};
};

TEST(GameSettings, AFreshInstallReadsTheDefaults) {
  Store f;
  EXPECT_EQ(f.s.diffData(), kNormal);
  EXPECT_FALSE(f.s.fogEnabled());
  EXPECT_FALSE(f.s.extraLockRequired());
  EXPECT_TRUE(f.s.musicOn());
  EXPECT_EQ(f.s.engineQualityLevel(), 1);
  EXPECT_FLOAT_EQ(f.s.sensitivity(), 150.0f);
  EXPECT_EQ(f.s.lang(), "");
  EXPECT_EQ(f.s.randomNR(), 0);
}

TEST(GameSettings, DifficultyWritesBothKeysAndRefusesUnknownLevels) {
  Store f;
  f.s.chooseDifficulty(kExtreme);
  EXPECT_EQ(f.store->getInt("DiffData"), 3);
  EXPECT_EQ(f.store->getInt("fogOnExtreme"), 1);
  EXPECT_TRUE(f.s.fogEnabled());
  EXPECT_TRUE(f.s.extraLockRequired());
  f.s.chooseDifficulty(kEasy);
  EXPECT_EQ(f.store->getInt("fogOnExtreme"), 0) << "leaving Extreme clears the fog flag";
  f.s.chooseDifficulty(7);
  EXPECT_EQ(f.s.diffData(), kEasy);
}

TEST(GameSettings, QualityIsStoredWithLevelsZeroAndOneSwapped) {
  Store f;
  for (auto [stored, level] : {std::pair{0, 1}, {1, 0}, {2, 2}, {5, -1}}) {
    f.s.setGraphSettings(stored);
    EXPECT_EQ(f.s.engineQualityLevel(), level) << stored;
  }
}

TEST(GameSettings, SensitivityIsTruncatedAndZeroReadsAs150) {
  Store f;
  f.s.storeSensitivity(599.7f);
  EXPECT_EQ(f.store->getInt("slideData"), 599);
  f.s.storeSensitivity(1.0f);
  EXPECT_FLOAT_EQ(f.s.sensitivity(), 1.0f);
  // Truncation turns 0.4 into 0, and a stored 0 reads as the default, so the smallest sensitivity
  // that survives is 1.
  f.s.storeSensitivity(0.4f);
  EXPECT_FLOAT_EQ(f.s.sensitivity(), 150.0f);
}

}  // namespace
