#include "engine/io/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <regex>

#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing_io::readBytes;
using testing_io::TempFolder;
using testing_io::writeBytes;
using ::testing::HasSubstr;

TEST(SettingsStore, MissingKeysReadAsZeroAndEmpty) {
  const auto store = SettingsStore::openInMemory();
  EXPECT_EQ(store->getInt("DiffData"), 0);
  EXPECT_EQ(store->getString("lang"), "");
  EXPECT_FALSE(store->hasKey("DiffData"));
}

TEST(SettingsStore, ValuesRoundTripExactly) {
  const auto store = SettingsStore::openInMemory();
  const std::pair<std::string, int> ints[] = {
      {"zero", 0}, {"minusOne", -1}, {"max", INT_MAX}, {"min", INT_MIN}, {"slideData", 150}};
  // Keys and values that would break a store that pasted them into SQL.
  const std::pair<std::string, std::string> strings[] = {
      {"lang", "zh"},
      {"empty", ""},
      {"cjk", "中文"},
      {"nul", std::string("a\0b", 3)},
      {"quote", "'); DELETE FROM settings; --"},
      {"'; DROP TABLE settings; --", "still here"},
  };
  for (const auto& [key, value] : ints) store->setInt(key, value);
  for (const auto& [key, value] : strings) store->setString(key, value);

  for (const auto& [key, value] : ints) EXPECT_EQ(store->getInt(key), value) << key;
  for (const auto& [key, value] : strings) {
    EXPECT_EQ(store->getString(key), value) << key;
    EXPECT_TRUE(store->hasKey(key)) << key;
  }
  store->setInt("max", 7);
  EXPECT_EQ(store->getInt("max"), 7);
}

TEST(SettingsStore, ValueOfTheOtherTypeReadsAsMissing) {
  const auto store = SettingsStore::openInMemory();
  store->setString("DiffData", "3");
  store->setInt("lang", 1);
  EXPECT_EQ(store->getInt("DiffData"), 0);
  EXPECT_EQ(store->getString("lang"), "");
  EXPECT_TRUE(store->hasKey("DiffData"));

  store->setInt("DiffData", 3);  // a write replaces the type as well
  EXPECT_EQ(store->getInt("DiffData"), 3);
  EXPECT_EQ(store->getString("DiffData"), "");
}

class SettingsStoreFile : public ::testing::Test {
 protected:
  // Every "<name>.corrupt-..." beside the store (their empty journals left out).
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(file.filename().string() + ".corrupt-") && !name.ends_with("-journal"))
        found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // Opens the store and returns what it printed on stderr meanwhile.
  std::string openCapturingStderr(std::unique_ptr<SettingsStore>& store) const {
    ::testing::internal::CaptureStderr();
    store = SettingsStore::open(file);
    return ::testing::internal::GetCapturedStderr();
  }

  TempFolder folder;
  fs::path file = folder.path() / "config" / "lockedhouse" / "settings.db";
};

TEST_F(SettingsStoreFile, ValuesPersistAcrossReopenInANewFolder) {
  SettingsStore::open(file)->setInt("DiffData", 3);
  {
    const auto store = SettingsStore::open(file);
    store->setString("lang", "en");
    store->save();
  }
  std::unique_ptr<SettingsStore> store;
  EXPECT_EQ(openCapturingStderr(store), "");
  EXPECT_EQ(store->getInt("DiffData"), 3);
  EXPECT_EQ(store->getString("lang"), "en");
  EXPECT_TRUE(asideFiles().empty());
}

TEST_F(SettingsStoreFile, DeleteAllErasesEveryKeyForGood) {
  {
    const auto store = SettingsStore::open(file);
    store->setInt("DiffData", 3);
    store->setString("lang", "en");
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("DiffData"));
    EXPECT_FALSE(store->hasKey("lang"));
  }
  const auto store = SettingsStore::open(file);
  EXPECT_FALSE(store->hasKey("DiffData"));
  EXPECT_FALSE(store->hasKey("lang"));
  store->setInt("DiffData", 1);
  EXPECT_EQ(store->getInt("DiffData"), 1);
}

std::string storeBytes(const fs::path& scratch) {
  {
    const auto store = SettingsStore::open(scratch);
    store->setInt("DiffData", 3);
    store->setString("lang", "en");
  }
  return readBytes(scratch);
}

std::string sqliteFileBytes(const fs::path& scratch, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return readBytes(scratch);
}

std::string garbage(size_t size) {
  std::string bytes(size, '\0');
  unsigned state = 12345;
  for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  return bytes;
}

TEST_F(SettingsStoreFile, BadFileIsMovedAsideReportedAndReplacedByDefaults) {
  struct Case {
    const char* kind;
    std::function<std::string(const fs::path& scratch)> bytes;
  };
  const Case cases[] = {
      {"garbage", [](const fs::path&) { return garbage(3000); }},
      {"a text file", [](const fs::path&) { return std::string("DiffData=3\nlang=en\n"); }},
      {"SQLite with a settings table of another shape",
       [](const fs::path& s) { return sqliteFileBytes(s, "CREATE TABLE settings(key TEXT, value REAL)"); }},
      {"a store cut short", [](const fs::path& s) {
         const std::string whole = storeBytes(s);
         return whole.substr(0, whole.size() / 2);
       }},
      {"a store with its table page overwritten", [](const fs::path& s) {
         std::string whole = storeBytes(s);
         std::fill(whole.begin() + static_cast<long>(whole.size() / 2), whole.end(), '\xff');
         return whole;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const TempFolder scratch;
    fs::remove_all(file.parent_path());
    const std::string original = c.bytes(scratch.path() / "scratch.db");
    writeBytes(file, original);

    std::unique_ptr<SettingsStore> store;
    const std::string message = openCapturingStderr(store);

    EXPECT_FALSE(store->hasKey("DiffData"));
    EXPECT_EQ(store->getInt("DiffData"), 0);
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), original);
    const std::regex stamped(R"(settings\.db\.corrupt-\d{8}-\d{6})");
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(), stamped)) << aside[0];
    EXPECT_THAT(message, HasSubstr(file.string()));
    EXPECT_THAT(message, HasSubstr(aside[0].string()));
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    // The fresh file is a proper store: it keeps a write and reopens without complaint.
    store->setInt("DiffData", 2);
    store.reset();
    EXPECT_EQ(openCapturingStderr(store), "");
    EXPECT_EQ(store->getInt("DiffData"), 2);
    EXPECT_EQ(asideFiles().size(), 1u);
  }
}

TEST_F(SettingsStoreFile, SecondBadFileDoesNotOverwriteTheFirst) {
  const std::string first = garbage(2000), second = "second bad file";
  std::unique_ptr<SettingsStore> store;
  writeBytes(file, first);
  openCapturingStderr(store);
  store.reset();
  writeBytes(file, second);
  openCapturingStderr(store);

  const auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> kept{readBytes(aside[0]), readBytes(aside[1])};
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected{first, second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

TEST_F(SettingsStoreFile, WriteToAFileThatWentBadThrowsNamingIt) {
  const auto store = SettingsStore::open(file);
  store->setInt("DiffData", 3);
  {
    std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
    damage.write(garbage(100).data(), 100);
  }
  try {
    store->setInt("DiffData", 1);
    FAIL() << "the write did not throw";
  } catch (const SettingsError& error) {
    EXPECT_THAT(error.what(), HasSubstr(file.string()));
    EXPECT_THAT(error.what(), HasSubstr("DiffData"));
  }
  EXPECT_THROW(store->save(), SettingsError);
}

}  // namespace
}  // namespace engine
