// The player's sound table: each operation plays its own clip once, where the holder stands.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/fields.h"
#include "game/pursuer/sound_effects.h"
#include "tests/support/test_world.h"

namespace {

using game::soundEffects;
using testing_support::TestWorld;

// One operation seen from both sides: the direct call, and the name by which a message reaches it.
// Both have to lead to the same clips.
struct Row {
  std::function<void(soundEffects&)> operation;
  // Sent as the message text, so it must match the operation's name letter for letter.
  const char* name;
  // Names of fields, not of clips, in the order in which the operation plays them.
  std::vector<const char*> clipFields;
};

const std::vector<Row>& table() {
  // Built on the first call and kept, so the returned reference stays valid for all tests.
  static const std::vector<Row> rows = {
      {&soundEffects::playerCaught, "playerCaught", {"PCaught"}},
      {&soundEffects::playerCaughtNightmare, "playerCaughtNightmare", {"PCaught", "PCaughtNightmare"}},
      {&soundEffects::openExitDoor, "openExitDoor", {"exitDoorOpen"}},
      {&soundEffects::playerGetHit, "playerGetHit", {"playerHit"}},
      {&soundEffects::hukarSig, "hukarSig", {"hukaSig"}},
      {&soundEffects::standUp, "standUp", {"stand"}},
      {&soundEffects::underBed, "underBed", {"bedNer"}},
      {&soundEffects::fromBed, "fromBed", {"bedUpp"}},
      {&soundEffects::manakinLook, "manakinLook", {"manakin"}},
      {&soundEffects::CrossbowShoot, "CrossbowShoot", {"crossbowShoot"}},
      {&soundEffects::CrossbowLoad, "CrossbowLoad", {"crossbowLoad"}},
      {&soundEffects::CoffinIn, "CoffinIn", {"inCoffin"}},
      {&soundEffects::CoffinUt, "CoffinUt", {"OutCoffin"}},
      {&soundEffects::playerLandSound, "playerLandSound", {"landSound"}},
      {&soundEffects::playerLandBRSound, "playerLandBRSound", {"landBRSound"}},
      {&soundEffects::playerFallFloor, "playerFallFloor", {"fallFloor"}},
      {&soundEffects::tavelbitPlace, "tavelbitPlace", {"placeTavelbit"}},
      {&soundEffects::GunShoot, "GunShoot", {"gunShot"}},
      {&soundEffects::CarIn, "CarIn", {"inCar"}},
      {&soundEffects::CarOut, "CarOut", {"outCar"}},
      {&soundEffects::loadShotgun, "loadShotgun", {"shotgunLoad"}},
      {&soundEffects::emptyShotgun, "emptyShotgun", {"shotgunEmpty"}},
      {&soundEffects::loadedPickup, "loadedPickup", {"pickUpLoaded"}},
      {&soundEffects::clickRemote, "clickRemote", {"remoteSound"}},
  };
  return rows;
}

// Distinct clips that the content has, one per clip field.
const char* const kClips[] = {"ambience_inside", "beartrap_drop", "beartrap_snap", "boards_break",  "bolt_slide",
                              "button_click",    "cable_cut",     "camera_beep",   "car_crash",     "car_drive",
                              "car_idle",        "car_off",       "car_start",     "click",         "climb_out_of_bed",
                              "clock_ring",      "creak_1",       "creak_2",       "crossbow_load", "crossbow_shot",
                              "crouch",          "door_close",    "door_creak",    "door_locked"};

// Gives each clip field a clip of its own before each test, so a clip in the log points back to
// one field. If two fields shared a clip, an operation using the wrong one could pass.
struct Table : ::testing::Test {
  TestWorld tw;
  engine::Object* holder = tw.create("SoundEffects");
  soundEffects* sounds = holder->addComponent<soundEffects>();
  // From field name to the clip put into it; the rows are translated through this map.
  std::map<std::string, std::string> clipOf;

  void SetUp() override {
    holder->transform().setPosition({3, 1, -2});
    auto names = engine::fieldNames(*sounds);
    // Fatal, because the loop below indexes kClips by field number and would read past its end if
    // a field were added without a clip.
    ASSERT_EQ(names.size(), std::size(kClips)) << "one clip field per clip";
    // The values are plain clip names, so there are no object references to look up.
    engine::NoReferences none;
    for (std::size_t i = 0; i < names.size(); ++i) {
      engine::setField(*sounds, names[i], kClips[i], none);
      clipOf[names[i]] = kClips[i];
    }
  }
  // Returns a copy, so a log taken earlier does not change when more sounds start.
  std::vector<engine::StartedClip> started() {
    auto& log = engine::AudioSystem::of(tw.world()).nullBackend()->started();
    return {log.begin(), log.end()};
  }
};

TEST_F(Table, EachOperationPlaysItsClipsAsFreeSoundsAtTheHolder) {
  for (const Row& row : table()) {
    // The log is never emptied between rows, so each row looks only at what it added. playerCaught
    // fills entry 0; playerCaughtNightmare then starts at 1 and adds entries 1 and 2.
    const std::size_t before = started().size();
    row.operation(*sounds);
    auto log = started();
    // Guards the indexing below, and also catches an operation that plays something extra.
    ASSERT_EQ(log.size() - before, row.clipFields.size()) << row.name;
    for (std::size_t i = 0; i < row.clipFields.size(); ++i) {
      const engine::StartedClip& s = log[before + i];
      EXPECT_EQ(s.label.clip, clipOf[row.clipFields[i]]) << row.name;
      EXPECT_TRUE(s.label.owner.empty()) << row.name << " is not attached to the holder";
      EXPECT_EQ(s.params.position, engine::vec3(3, 1, -2)) << row.name;
    }
  }
}

TEST_F(Table, ScenesCallTheSameOperationsByName) {
  for (const Row& row : table()) {
    const std::size_t before = started().size();
    EXPECT_TRUE(holder->sendMessage(row.name)) << row.name;
    auto log = started();
    ASSERT_EQ(log.size() - before, row.clipFields.size()) << row.name;
    // Only the first clip is compared here; the count above covers the second one of
    // playerCaughtNightmare.
    EXPECT_EQ(log[before].label.clip, clipOf[row.clipFields[0]]) << row.name;
  }
  // An unknown name is reported through the return value.
  EXPECT_FALSE(sounds->play("noSuchSound"));
}

TEST_F(Table, TheSoundStaysWhereItStarted) {
  sounds->landSound.name = "ambience_night";  // long enough to outlast the frames below
  sounds->playerLandSound();
  // Moved only after the sound has started, so a voice that followed its holder would show up at x
  // = 50.
  holder->transform().setPosition({50, 0, 0});
  tw.frames(2);
  auto* backend = engine::AudioSystem::of(tw.world()).nullBackend();
  // Looked up by the number in the log, since the position has to come from the voice still
  // playing and not from the record of its start.
  const engine::NullVoice* voice = backend->voice(started().back().voice);
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->params.position, engine::vec3(3, 1, -2));
}

}  // namespace
