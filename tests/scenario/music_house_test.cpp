// The night sound in the real house: it rises to its rest after the start, the zone just out of
// the back door raises it and the one just inside lowers it again.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/common/game_settings.h"
#include "game/pursuer/night_sound.h"
#include "tests/scenario/pursuer_house.h"

namespace pursuer_scenario {
namespace {

TEST(MusicHouse, TheNightSoundIsLoudOutsideTheBackDoorAndLowInside) {
  PursuerHouse house(game::kNormal);
  house.morga->setEnabled(false);  // out of the way: only the sound is heard here
  auto& night = house.component<engine::AudioSource>("Sounds/NightSound");
  EXPECT_TRUE(night.isPlaying());
  EXPECT_FLOAT_EQ(night.volume(), game::FadeNightSound::kHigh) << "at rest after the start";

  house.placePlayer({25.0f, 0.0f, 18.6f}, 180);  // just inside the back door
  house.tw().run(1.5);
  EXPECT_FLOAT_EQ(night.volume(), game::FadeNightSound::kLow);
  house.placePlayer({25.0f, 0.0f, 21.4f}, 0);  // just outside
  house.tw().run(1.5);
  EXPECT_FLOAT_EQ(night.volume(), game::FadeNightSound::kHigh);
  EXPECT_EQ(house.tw().world().errorCount(), 0u);
}

}  // namespace
}  // namespace pursuer_scenario
