/*
 * Checks that the stored graphics choice reaches the renderer, first by applying it directly and
 * then by starting the game. A fresh world and store for each row keep one choice from leaking
 * into the next.
 */
#include "game/common/quality_setting.h"

#include <gtest/gtest.h>

#include "engine/io/settings_store.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"
#include "game/common/game_settings.h"
#include "game/game_runtime.h"
#include "tests/support/test_world.h"

namespace {

TEST(QualitySetting, TheStoredChoiceSetsTheRenderLevel) {
  // stored graphSettings (-1: nothing stored, which reads as 0) -> the renderer's level
  // afterwards, starting from 2
  const std::pair<int, int> rows[] = {{-1, 1}, {0, 1}, {1, 0}, {2, 2}, {7, 2}};
  for (auto [stored, level] : rows) {
    testing_support::TestWorld tw;
    auto* render = engine::renderOf(tw.world());
    // Starting from 2 shows which choices are ignored: 7 names no level and leaves the 2 in place,
    // whereas an absent value still moves the renderer to 1.
    render->setQualityLevel(2);
    if (stored >= 0) game::GameSettings(tw.settings()).setGraphSettings(stored);
    game::applyStoredQualityLevel(tw.world());
    EXPECT_EQ(render->qualityLevel(), level) << "stored " << stored;
    EXPECT_FLOAT_EQ(render->renderScale(), engine::kQualityLevels[std::size_t(level)].renderScale)
        << "stored " << stored;
  }
}

TEST(QualitySetting, TheGameAppliesItWhenItStartsAndAFreshInstallGetsTheDefault) {
  for (auto [stored, level] : {std::pair{1, 0}, {-1, engine::RenderSystem::kDefaultQualityLevel}}) {
    auto store = engine::SettingsStore::openInMemory();
    if (stored >= 0) game::GameSettings(*store).setGraphSettings(stored);
    engine::World world(1);
    engine::EngineOptions options;
    options.headless = true;
    // The options hold a raw pointer, so the store is declared before the world and outlives it.
    options.settings = store.get();
    engine::installEngine(world, options);
    game::installGame(world);
    EXPECT_EQ(engine::renderOf(world)->qualityLevel(), level) << "stored " << stored;
  }
}

}  // namespace
