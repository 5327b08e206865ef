/*
 * Checks that typed values survive a round trip and what open() does with each kind of file it can
 * find at its path. Bad files are built as raw bytes in a scratch folder and then written to the
 * store's path, so that nothing but the file under test lies beside it. A damaged file that
 * carries the store's mark is moved aside and replaced by defaults, an unmarked or newer one is
 * refused with SettingsError and left as it is, and an empty one becomes a fresh store. A file
 * that goes bad under an open store is not touched.
 */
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
using ::testing::HasSubstr;
using testing_io::readBytes;
using testing_io::TempFolder;
using testing_io::writeBytes;

// A stored 0 or empty string reads the same as a missing key; only hasKey() tells them apart.
TEST(SettingsStore, MissingKeysReadAsZeroAndEmpty) {
  const auto store = SettingsStore::openInMemory();
  EXPECT_EQ(store->getInt("DiffData"), 0);
  EXPECT_EQ(store->getString("lang"), "");
  EXPECT_FALSE(store->hasKey("DiffData"));
}

// In memory, and through the file: written, closed, and read back by a new store.
TEST(SettingsStore, ValuesRoundTripExactly) {
  // Both ends of the int range and the values around zero, where a narrowing or unsigned
  // conversion in the store would show.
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
  const TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  for (const bool onFile : {false, true}) {
    SCOPED_TRACE(onFile ? "on file" : "in memory");
    auto store = onFile ? SettingsStore::open(file) : SettingsStore::openInMemory();
    for (const auto& [key, value] : ints) store->setInt(key, value);
    for (const auto& [key, value] : strings) store->setString(key, value);
    // The right side runs first, so the new store opens while the old one is still open; the old
    // one closes on assignment. The values must therefore be on disk without waiting for a close.
    if (onFile) store = SettingsStore::open(file);

    for (const auto& [key, value] : ints) EXPECT_EQ(store->getInt(key), value) << key;
    // hasKey() is asked as well, since the empty value would otherwise pass as a missing key. The
    // "nul" value has an explicit length of 3, so a store that stops at the zero byte would return
    // just "a".
    for (const auto& [key, value] : strings) {
      EXPECT_EQ(store->getString(key), value) << key;
      EXPECT_TRUE(store->hasKey(key)) << key;
    }
    // A second write to a key replaces its value and does not fail on the existing row.
    store->setInt("max", 7);
    EXPECT_EQ(store->getInt("max"), 7);
  }
}

TEST(SettingsStore, ValueOfTheOtherTypeReadsAsMissing) {
  const auto store = SettingsStore::openInMemory();
  // The text "3" is not converted to the number 3: reading with the wrong type gives the default,
  // while hasKey() ignores the type.
  store->setString("DiffData", "3");
  store->setInt("lang", 1);
  EXPECT_EQ(store->getInt("DiffData"), 0);
  EXPECT_EQ(store->getString("lang"), "");
  EXPECT_TRUE(store->hasKey("DiffData"));

  store->setInt("DiffData", 3);  // a write replaces the type as well
  EXPECT_EQ(store->getInt("DiffData"), 3);
  EXPECT_EQ(store->getString("DiffData"), "");
}

// Keeps the store two folders below the temporary one, so that files moved aside can be listed
// without meeting anything else.
class SettingsStoreFile : public ::testing::Test {
 protected:
  // Every "<name>.corrupt-..." beside the store (their empty journals left out).
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    // Throws if the folder does not exist, so call this only after open() or writeBytes() has made
    // it.
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(file.filename().string() + ".corrupt-") && !name.ends_with("-journal"))
        found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives callers a stable one.
    std::sort(found.begin(), found.end());
    return found;
  }

  // Opens the store and returns what it printed on stderr meanwhile.
  std::string openCapturingStderr(std::unique_ptr<SettingsStore>& store) const {
    ::testing::internal::CaptureStderr();
    // Opens before the store passed in is closed, so callers that already hold one on this file
    // reset it first.
    store = SettingsStore::open(file);
    return ::testing::internal::GetCapturedStderr();
  }

  TempFolder folder;
  // Neither subfolder exists at the start, so open() has to create both. Declared after folder,
  // whose path it is built from.
  fs::path file = folder.path() / "config" / "lockedhouse" / "settings.db";
};

TEST_F(SettingsStoreFile, ValuesPersistAcrossReopenInANewFolder) {
  // The temporary store is destroyed at the end of this statement, so the value must persist
  // without a call to save().
  SettingsStore::open(file)->setInt("DiffData", 3);
  {
    const auto store = SettingsStore::open(file);
    store->setString("lang", "en");
    EXPECT_TRUE(store->save());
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
  // A second store reads the file itself, which shows that the keys were erased there and not just
  // in the first store's memory.
  const auto store = SettingsStore::open(file);
  EXPECT_FALSE(store->hasKey("DiffData"));
  EXPECT_FALSE(store->hasKey("lang"));
  store->setInt("DiffData", 1);
  EXPECT_EQ(store->getInt("DiffData"), 1);
}

// The inner scope closes the store before the file is read, so the bytes are those of a complete
// store with nothing left in a journal.
std::string storeBytes(const fs::path& scratch) {
  {
    const auto store = SettingsStore::open(scratch);
    store->setInt("DiffData", 3);
    store->setString("lang", "en");
  }
  return readBytes(scratch);
}

// Goes past the store to build files it would never write itself. The database is closed before
// reading, so all the SQL did is in the bytes.
std::string sqliteFileBytes(const fs::path& scratch, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return readBytes(scratch);
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated. Unsigned
// arithmetic wraps, and the shift takes bits 16 to 23 of the state: the first state is 3554416254,
// which gives the byte 0xDC.
std::string garbage(size_t size) {
  std::string bytes(size, '\0');
  unsigned state = 12345;
  for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  return bytes;
}

// The half that stays includes SQLite's 100-byte header, so the application id survives the cut
// and the file still counts as marked.
std::string cutShort(const std::string& whole) { return whole.substr(0, whole.size() / 2); }

// Keeps the length and the header, so the damage shows only to a reader that gets as far as the
// later pages.
std::string withSecondHalfOverwritten(std::string whole) {
  std::fill(whole.begin() + static_cast<long>(whole.size() / 2), whole.end(), '\xff');
  return whole;
}

// bytes receives a path it may use to build a database; cases made of plain text or garbage ignore
// it.
struct BadFile {
  const char* kind;
  std::function<std::string(const fs::path& scratch)> bytes;
};

// Our application id ("LHst") in the header is what marks a damaged file as a store of ours.
std::string markedOurs(const std::string& sql) { return "PRAGMA application_id = 1279816564; " + sql; }

// Our table as the store makes it, created with `keyColumn`, holding two rows; then its schema
// text is rewritten to the store's own (with `typeofName` in place of typeof).
std::string ourTableWith(const std::string& keyColumn, const std::string& typeofName = "typeof") {
  const std::string check = "value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID";
  const std::string ours = "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, " + check;
  std::string rewritten = ours;
  // Swaps only the first typeof, the function call in the CHECK. The default swaps the name for
  // itself and changes nothing.
  rewritten.replace(rewritten.find("typeof"), 6, typeofName);
  // Doubles each quote so that the schema text can stand inside an SQL string: 'integer' becomes
  // ''integer''. Stepping by 2 skips the pair just made; a step of 1 would find the second quote
  // again and never end.
  for (std::size_t at = 0; (at = rewritten.find('\'', at)) != std::string::npos; at += 2) rewritten.insert(at, 1, '\'');
  // Rewriting sqlite_master changes the description of the table but not its rows. Built with a
  // DESC key, they lie as lang, fogOnOff, DiffData, while the new text promises ascending order.
  // The version is set to 1 so that the file is not turned away for lacking one.
  return "PRAGMA user_version = 1; CREATE TABLE settings(" + keyColumn + ", " + check +
         "; INSERT INTO settings VALUES ('DiffData', 2), ('lang', 'en'), ('fogOnOff', 1);"
         " PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = '" +
         rewritten + "' WHERE name = 'settings'; PRAGMA writable_schema = OFF;";
}

TEST_F(SettingsStoreFile, DamagedStoreOfOursIsMovedAsideReportedAndReplacedByDefaults) {
  const BadFile cases[] = {
      {"a store cut short", [](const fs::path& s) { return cutShort(storeBytes(s)); }},
      {"a store with its table page overwritten",
       [](const fs::path& s) { return withSecondHalfOverwritten(storeBytes(s)); }},
      {"a store with a settings table of another shape",
       [](const fs::path& s) {
         return sqliteFileBytes(s, markedOurs("PRAGMA user_version = 1; CREATE TABLE settings(key TEXT, value REAL)"));
       }},
      {"a store without a version", [](const fs::path& s) { return sqliteFileBytes(s, markedOurs("")); }},
      // Written in descending key order, then its schema made ours: every row is out of order,
      // which only the full integrity check sees, and a write to it could be lost.
      {"a store whose rows are out of key order",
       [](const fs::path& s) {
         return sqliteFileBytes(s, markedOurs(ourTableWith("key TEXT PRIMARY KEY DESC NOT NULL")));
       }},
      {"a store whose schema names an unknown function",
       [](const fs::path& s) {
         return sqliteFileBytes(s, markedOurs(ourTableWith("key TEXT PRIMARY KEY NOT NULL", "tyxxof")));
       }},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.kind);
    const TempFolder scratch;
    // Clears what the previous case moved aside, so that exactly one such file is expected each
    // time.
    fs::remove_all(file.parent_path());
    const std::string original = c.bytes(scratch.path() / "scratch.db");
    writeBytes(file, original);

    std::unique_ptr<SettingsStore> store;
    const std::string message = openCapturingStderr(store);

    // Most of the damaged files held a DiffData; none of it may be salvaged into the new store.
    EXPECT_FALSE(store->hasKey("DiffData"));
    EXPECT_EQ(store->getInt("DiffData"), 0);
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), original);
    // regex_match needs the whole name to fit: eight digits, a hyphen and six digits, with nothing
    // after them.
    const std::regex stamped(R"(settings\.db\.corrupt-\d{8}-\d{6})");
    EXPECT_TRUE(std::regex_match(aside[0].filename().string(), stamped)) << aside[0];
    EXPECT_THAT(message, HasSubstr(file.string()));
    EXPECT_THAT(message, HasSubstr(aside[0].string()));
    // One newline means the whole report is a single line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    // The fresh file is a proper store: it keeps a write and reopens without complaint.
    store->setInt("DiffData", 2);
    store.reset();
    EXPECT_EQ(openCapturingStderr(store), "");
    EXPECT_EQ(store->getInt("DiffData"), 2);
    // Still one: the reopen found nothing to move aside.
    EXPECT_EQ(asideFiles().size(), 1u);
  }
}

// Someone else's file at our path is never changed, moved or used: open() refuses it.
TEST_F(SettingsStoreFile, FileThatIsNotOursIsRefusedAndLeftUntouched) {
  const BadFile cases[] = {
      {"garbage", [](const fs::path&) { return garbage(3000); }},
      {"a text file", [](const fs::path&) { return std::string("DiffData=3\nlang=en\n"); }},
      {"a README", [](const fs::path&) { return std::string("# Locked House\n\nA horror game.\n"); }},
      {"a PNG", [](const fs::path&) { return std::string("\x89PNG\r\n\x1a\n", 8) + garbage(500); }},
      {"a SQLite file of another program",
       [](const fs::path& s) { return sqliteFileBytes(s, "PRAGMA application_id = 7; CREATE TABLE t(x)"); }},
      {"an unmarked SQLite file with a settings table",
       [](const fs::path& s) { return sqliteFileBytes(s, "CREATE TABLE settings(key TEXT, value REAL)"); }},
      {"a damaged unmarked SQLite file",
       [](const fs::path& s) {
         // Damage alone does not make a file ours: without the mark it is refused, not moved.
         return withSecondHalfOverwritten(sqliteFileBytes(s, "CREATE TABLE t(x); INSERT INTO t VALUES(1)"));
       }},
      {"a store of a newer version of the game",
       [](const fs::path& s) {
         // Carries our mark but version 2, so it is refused rather than replaced, and the newer
         // game's settings stay where they are.
         return sqliteFileBytes(s, markedOurs("PRAGMA user_version = 2; CREATE TABLE settings(k, v)"));
       }},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.kind);
    const TempFolder scratch;
    fs::remove_all(file.parent_path());
    const std::string original = c.bytes(scratch.path() / "scratch.db");
    writeBytes(file, original);

    // Only SettingsError is caught; an exception of another type escapes and fails the test.
    try {
      SettingsStore::open(file);
      ADD_FAILURE() << "opened";
    } catch (const SettingsError& error) {
      EXPECT_THAT(error.what(), HasSubstr(file.string()));
      EXPECT_THAT(error.what(), HasSubstr("not a settings store"));
    }
    EXPECT_EQ(readBytes(file), original);
    std::vector<fs::path> present;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) present.push_back(entry.path());
    // The comparison covers the whole folder, so even a leftover journal would fail it.
    EXPECT_EQ(present, std::vector<fs::path>{file}) << "nothing made or moved beside it";
  }
}

TEST_F(SettingsStoreFile, EmptyFilesBecomeAFreshStore) {
  // Neither file carries our mark; they are accepted because they hold nothing that could be lost.
  const BadFile cases[] = {
      {"zero bytes", [](const fs::path&) { return std::string(); }},
      {"an empty SQLite database", [](const fs::path& s) { return sqliteFileBytes(s, "VACUUM"); }},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.kind);
    const TempFolder scratch;
    fs::remove_all(file.parent_path());
    writeBytes(file, c.bytes(scratch.path() / "scratch.db"));
    std::unique_ptr<SettingsStore> store;
    EXPECT_EQ(openCapturingStderr(store), "");
    store->setInt("DiffData", 2);
    store.reset();
    EXPECT_EQ(SettingsStore::open(file)->getInt("DiffData"), 2);
    EXPECT_TRUE(asideFiles().empty());
  }
}

TEST_F(SettingsStoreFile, SecondDamagedStoreDoesNotOverwriteTheFirst) {
  const TempFolder scratch;
  // Damaged in different ways, so the two originals differ and the comparison below can tell them
  // apart.
  const std::string first = cutShort(storeBytes(scratch.path() / "first.db"));
  const std::string second = withSecondHalfOverwritten(storeBytes(scratch.path() / "second.db"));
  std::unique_ptr<SettingsStore> store;
  writeBytes(file, first);
  openCapturingStderr(store);
  store.reset();
  // Overwrites the fresh store that the first open made. Both opens can fall within the same
  // second, where the time stamp alone would give both files one name.
  writeBytes(file, second);
  openCapturingStderr(store);

  const auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> kept{readBytes(aside[0]), readBytes(aside[1])};
  // Contents are compared in sorted order, so the test does not depend on which file got which
  // name.
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> expected{first, second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(kept, expected);
}

TEST_F(SettingsStoreFile, WriteToAFileThatWentBadStaysInMemoryAndIsReportedOnceNamingIt) {
  auto store = SettingsStore::open(file);
  store->setInt("DiffData", 3);
  {
    // Opening for both reading and writing keeps the rest of the file, so only the first 100
    // bytes, SQLite's header, are overwritten under the open store.
    std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
    damage.write(garbage(100).data(), 100);
  }
  const std::string damaged = readBytes(file);
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(store->setInt("DiffData", 1));
  EXPECT_NO_THROW(store->setString("lang", "en"));
  EXPECT_FALSE(store->save());
  // Closing is one more chance to write, so it happens before the output and the file are checked.
  store.reset();
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(printed, HasSubstr("settings will not be kept: "));
  EXPECT_THAT(printed, HasSubstr(file.string()));
  // The report names the key of the first write that failed.
  EXPECT_THAT(printed, HasSubstr("DiffData"));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_EQ(readBytes(file), damaged) << "a file that went bad under the game is not touched";
}

}  // namespace
}  // namespace engine
