// The settings file: whatever bytes lie at its path, opening either refuses a file that is not
// ours and leaves it byte for byte as it was, or gives a store (a damaged one of ours is moved
// aside first). An open store never throws, and every write reads back, kept on disk or not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/io/settings_store.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_temp.h"
#include "game/common/game_settings.h"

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
  (void)store.save();  // false when something is only in memory; the values above still stand
  store.deleteAll();
  LH_FUZZ_CHECK(!store.hasKey(keys::kLang), "a key survives deleteAll");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = fuzzing::scratchFolder("settings");
  fuzzing::clearFolder(folder);  // the last run's store and whatever it moved aside
  const std::filesystem::path file = folder / "settings.db";
  fuzzing::writeBytes(file, data, size);
  std::unique_ptr<engine::SettingsStore> store;
  try {
    store = engine::SettingsStore::open(file);
  } catch (const engine::SettingsError& e) {
    fuzzing::noteRefused(e);  // not ours: refused, and it must be left exactly as it was
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LH_FUZZ_CHECK(after.size() == size && std::equal(after.begin(), after.end(), reinterpret_cast<const char*>(data)),
                  "a refused settings file was changed");
    return 0;
  }
  useStore(*store);
  return 0;
}
