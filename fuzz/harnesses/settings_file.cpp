// The settings file: whatever bytes lie at its path, opening gives a usable store (a bad file
// is moved aside and the store starts on defaults). Reads and writes then work or end in
// SettingsError, and a write that returned reads back.
#include <cstddef>
#include <cstdint>

#include "engine/io/settings_store.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_temp.h"
#include "game/state/game_settings.h"

namespace {

void useStore(engine::SettingsStore& store) {
  namespace keys = game::keys;
  (void)store.getInt(keys::kDiffData);
  (void)store.getString(keys::kLang);
  (void)store.hasKey(keys::kSlideData);
  store.setInt(keys::kDiffData, 3);
  LH_FUZZ_CHECK(store.getInt(keys::kDiffData) == 3, "an int written does not read back");
  store.setString(keys::kLang, "Svenska");
  LH_FUZZ_CHECK(store.getString(keys::kLang) == "Svenska", "a string written does not read back");
  store.setString(keys::kDiffData, "x");  // a key changes type
  LH_FUZZ_CHECK(store.getInt(keys::kDiffData) == 0, "a key holding a string reads as an int");
  store.save();
  store.deleteAll();
  LH_FUZZ_CHECK(!store.hasKey(keys::kLang), "a key survives deleteAll");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = fuzzing::scratchFolder("settings");
  fuzzing::clearFolder(folder);  // the last run's store and whatever it moved aside
  const std::filesystem::path file = folder / "settings.db";
  fuzzing::writeBytes(file, data, size);
  auto store = engine::SettingsStore::open(file);
  try {
    useStore(*store);
  } catch (const engine::SettingsError& e) {
    fuzzing::noteRefused(e);  // a store that cannot carry out a write says so; the game's guard reports it.
  }
  return 0;
}
