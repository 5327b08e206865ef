// A settings file that stops taking writes after the store opened (read-only, locked by another
// process, deleted, replaced) never fails the game: every call returns at once, reads answer with
// what was last written, the trouble is reported once, and every write lands, in order, once the
// file works again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/io/settings_store.h"
#include "tests/engine/io/other_process_lock.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/io/write_access.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ::testing::HasSubstr;
using testing_io::ActingAsNobody;
using testing_io::OtherProcessLock;

// The old store waited a second for a lock on every call; a frame is 16 ms.
constexpr auto kSlowestAllowedCall = 20ms;
// The fixed part of the store's report; tests count it in captured stderr to tell one report from
// none or several.
constexpr const char* kNotKept = "settings will not be kept";

// Steps one character past each match, so overlapping matches count too: "aa" is found twice in
// "aaa".
int countOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// What the file itself holds under `key`, read past the store; nullopt when the key is missing.
std::optional<std::string> onDisk(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  // Read-only mode never creates a missing file, so looking cannot disturb what the test is about
  // to check.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // SQLite converts an integer column to text here, so a stored 3 comes back as "3". The text is
    // copied into value before finalize frees it.
    if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
  }
  // Outside the if because a failed open can still hand back a handle that has to be closed.
  sqlite3_close(db);
  return value;
}

struct SettingsFaults : ::testing::Test {
  SettingsFaults() { testing_io::openToEveryone(folder.path()); }

  // A closed store holding DiffData=3, lang=en, old=1, without the empty journal SQLite leaves,
  // so that a folder without write permission refuses the next transaction.
  void makeStore() {
    // Each case starts from nothing, whatever the previous fault left behind; open() then has to
    // create the folder again.
    fs::remove_all(dir);
    {
      const auto store = SettingsStore::open(file);
      store->setInt("DiffData", 3);
      store->setString("lang", "en");
      store->setInt("old", 1);
    }
    // Only after the scope above has closed the store, which would otherwise still be using its
    // journal.
    fs::remove(journal());
  }

  // Appends to a copy, since += changes the path in place and adds no separator: settings.db
  // becomes settings.db-journal.
  fs::path journal() const { return fs::path(file) += "-journal"; }
  void chmod(const fs::path& path, fs::perms perms) const { fs::permissions(path, perms); }

  // Runs one call of the store, keeping the longest time any call took.
  template <class F>
  auto timed(F call) {
    const auto start = Clock::now();
    // The destructor takes the time after the call's result has been built, so one template serves
    // calls that return a value and calls that return void.
    struct Stop {
      SettingsFaults& self;
      Clock::time_point start;
      ~Stop() { self.slowest = std::max(self.slowest, Clock::now() - start); }
    } stop{*this, start};
    return call();
  }

  // Members are destroyed in reverse order: the lock goes first, then the borrowed identity, and
  // the folder last, when the test is its own user again and can delete it.
  testing_io::TempFolder folder;
  fs::path dir = folder.path() / "lockedhouse";
  fs::path file = dir / "settings.db";
  std::optional<ActingAsNobody> nobody;
  std::optional<OtherProcessLock> lock;
  Clock::duration slowest{};
};

// breakIt and fixIt work on the fixture's files, nobody and lock. fixIt must undo all that breakIt
// did, or the next case's makeStore() could not remove the folder.
struct Fault {
  const char* name;
  bool beforeOpen;  // the store opens on a file already in this state
  std::function<void(SettingsFaults&)> breakIt, fixIt;
};

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto kReadWriteForAll = kReadOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
// Execute permission on a folder is what lets a process reach the files inside. Without write
// permission, no entry can be added or removed, which stops SQLite from creating a journal.
constexpr auto kFolderReadOnly = kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr auto kFolderNormal = kFolderReadOnly | fs::perms::owner_write;

// The lambda keeps only the pointer sql, so the text must live as long as kFaults does. Destroying
// the OtherProcessLock is what ends the fault.
Fault lockedBy(const char* name, const char* sql, bool beforeOpen) {
  return {name, beforeOpen, [sql](SettingsFaults& f) { f.lock.emplace(f.file, sql); },
          [](SettingsFaults& f) { f.lock.reset(); }};
}

const Fault kFaults[] = {
    {"read-only file (a player who is not its owner)", true,
     [](SettingsFaults& f) {
       // Modes change before the switch to nobody, because only a file's owner or root may change
       // them; fixIt switches back first for the same reason.
       f.chmod(f.file, kReadOnly);
       f.nobody.emplace();
     },
     [](SettingsFaults& f) {
       f.nobody.reset();
       f.chmod(f.file, kReadOnly | fs::perms::owner_write);
     }},
    {"read-only folder", true,
     [](SettingsFaults& f) {
       f.chmod(f.file, kReadWriteForAll);  // the file itself takes writes; its journal cannot be made
       f.chmod(f.dir, kFolderReadOnly);
       f.nobody.emplace();
     },
     [](SettingsFaults& f) {
       f.nobody.reset();
       f.chmod(f.dir, kFolderNormal);
     }},
    {"file deleted while running, in a read-only folder", false,
     [](SettingsFaults& f) {
       // Both files go while the folder is still writable, since deleting an entry needs write
       // permission on its folder.
       fs::remove(f.file);
       fs::remove(f.journal());
       f.chmod(f.dir, kFolderReadOnly);
       f.nobody.emplace();
     },
     [](SettingsFaults& f) {
       f.nobody.reset();
       f.chmod(f.dir, kFolderNormal);
     }},
    lockedBy("read lock of another process, from before the store opened", testing_io::kReadLock, true),
    lockedBy("write lock of another process", testing_io::kWriteLock, false),
    lockedBy("exclusive lock of another process", testing_io::kExclusiveLock, false),
};

TEST_F(SettingsFaults, GameGoesOnReportedOnceAndEveryWriteLandsWhenTheFileWorksAgain) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    makeStore();
    slowest = {};
    std::unique_ptr<SettingsStore> store;
    // Faults with beforeOpen set must not make open() throw; the others strike a store that opened
    // normally.
    if (fault.beforeOpen) fault.breakIt(*this);
    ASSERT_NO_THROW(store = SettingsStore::open(file));
    ::testing::internal::CaptureStderr();
    // Capturing began after open(), so the single report counted below has to come from a later
    // call, even for faults that were already there when the store opened.
    if (!fault.beforeOpen) fault.breakIt(*this);
    // Permission bits do not hold back root, so without a real change of user the fault would not
    // exist and the case would prove nothing.
    if (nobody) {
      ASSERT_EQ(ActingAsNobody::current(), testing_io::kNobody);
    }

    timed([&] { store->setInt("DiffData", 1); });
    // The file still says 3; the answer has to come from the write that is waiting.
    EXPECT_EQ(timed([&] { return store->getInt("DiffData"); }), 1);
    timed([&] { store->setString("lang", "zh"); });
    EXPECT_EQ(timed([&] { return store->getString("lang"); }), "zh");
    timed([&] { store->deleteAll(); });
    // This key exists only on disk, so a deleteAll that is still waiting must already hide the
    // file's contents from reads.
    EXPECT_FALSE(store->hasKey("old"));
    EXPECT_FALSE(store->hasKey("lang"));
    timed([&] { store->setInt("randomNR", 4); });
    std::this_thread::sleep_for(SettingsStore::kRetryInterval + 50ms);  // the next calls try again
    timed([&] { store->setInt("DiffData", 2); });
    // timed() keeps the maximum, so a single read among the thousand that stops to wait for the
    // file is enough to fail the limit below.
    for (int step = 0; step < 1000; ++step) timed([&] { return store->getInt("randomNR"); });
    timed([&] { store->setInt("randomNR", 5); });
    EXPECT_FALSE(timed([&] { return store->save(); }));
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(store->getInt("DiffData"), 2);
    EXPECT_EQ(store->getInt("randomNR"), 5);
    const auto slowestUs = std::chrono::duration_cast<std::chrono::microseconds>(slowest).count();
    EXPECT_LT(slowest, kSlowestAllowedCall) << slowestUs << " us";
    RecordProperty(std::string("slowest call us, ") + fault.name, std::to_string(slowestUs));

    fault.fixIt(*this);
    // No sleep separates this from the save that just failed, so save() must try at once and not
    // wait out kRetryInterval.
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(store->hasUnsavedChanges());
    // Closed before the captured text is fetched, so a second report made on closing would be
    // counted as well.
    store.reset();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(printed, kNotKept), 1) << printed;
    EXPECT_THAT(printed, HasSubstr(file.string()));

    // Only replay in the original order gives this result: a deleteAll applied last would leave
    // DiffData at 0, and one applied first would let lang=zh survive.
    const auto reopened = SettingsStore::open(file);
    EXPECT_EQ(reopened->getInt("DiffData"), 2);
    EXPECT_EQ(reopened->getInt("randomNR"), 5);
    EXPECT_FALSE(reopened->hasKey("lang")) << "written before deleteAll";
    EXPECT_FALSE(reopened->hasKey("old")) << "on disk before deleteAll";
  }
}

TEST_F(SettingsFaults, WriteWaitingForALockLandsOnTheNextTryAfterTheLockClears) {
  struct Case {
    const char* nextTry;
    std::function<void(std::unique_ptr<SettingsStore>&)> run;
  };
  // Three calls that must each flush the waiting writes. The 7 read in the first case could come
  // from memory alone; the proof is onDisk() after run.
  const Case cases[] = {
      {"a read once the retry interval has passed",
       [](auto& store) {
         std::this_thread::sleep_for(SettingsStore::kRetryInterval + 50ms);
         EXPECT_EQ(store->getInt("DiffData"), 7);
       }},
      {"a write once the retry interval has passed",
       [](auto& store) {
         std::this_thread::sleep_for(SettingsStore::kRetryInterval + 50ms);
         store->setInt("graphSettings", 2);
       }},
      {"closing the store", [](auto& store) { store.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextTry);
    makeStore();
    auto store = SettingsStore::open(file);
    ::testing::internal::CaptureStderr();
    lock.emplace(file, testing_io::kWriteLock);
    store->setInt("DiffData", 7);
    store->setString("lang", "fr");
    // The write is waiting in memory only, so the file still shows makeStore()'s 3 while the lock
    // is held.
    EXPECT_EQ(onDisk(file, "DiffData"), "3");
    lock.reset();
    c.run(store);
    EXPECT_EQ(onDisk(file, "DiffData"), "7");
    EXPECT_EQ(onDisk(file, "lang"), "fr");
    // The last case has already closed the store, leaving the pointer null.
    if (store) {
      EXPECT_FALSE(store->hasUnsavedChanges());
    }
    store.reset();
    EXPECT_EQ(countOf(::testing::internal::GetCapturedStderr(), kNotKept), 1);
  }
}

TEST_F(SettingsFaults, FileDeletedWhileRunningIsWrittenAnewWithEveryValue) {
  struct Case {
    const char* deleted;
    std::function<void(SettingsFaults&)> remove;
    std::function<void(SettingsStore&)> next;
  };
  // The third case writes nothing after the deletion, so save() has to notice the missing file
  // even with no write waiting.
  const Case cases[] = {
      {"the file, then a write", [](SettingsFaults& f) { fs::remove(f.file), fs::remove(f.journal()); },
       [](SettingsStore& s) { s.setInt("DiffData", 4); }},
      {"its whole folder, then a write", [](SettingsFaults& f) { fs::remove_all(f.dir); },
       [](SettingsStore& s) { s.setInt("DiffData", 4); }},
      {"the file, then save()", [](SettingsFaults& f) { fs::remove(f.file), fs::remove(f.journal()); },
       [](SettingsStore& s) { EXPECT_TRUE(s.save()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    makeStore();
    auto store = SettingsStore::open(file);
    store->setInt("randomNR", 2);
    // On POSIX a deleted file lives on for whoever has it open, so a store that trusted its handle
    // would write successfully to a file nobody can find again.
    c.remove(*this);
    ::testing::internal::CaptureStderr();
    c.next(*store);
    // A loss the store can repair by itself is not reported.
    EXPECT_EQ(countOf(::testing::internal::GetCapturedStderr(), kNotKept), 0);
    EXPECT_FALSE(store->hasUnsavedChanges());
    const bool wroteDiffData = store->getInt("DiffData") == 4;
    store.reset();

    // Checked before reopening, because open() would create a new file and hide that none was
    // written.
    ASSERT_TRUE(fs::exists(file));
    ::testing::internal::CaptureStderr();
    const auto reopened = SettingsStore::open(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the new file is a proper store";
    EXPECT_EQ(reopened->getInt("DiffData"), wroteDiffData ? 4 : 3);
    // lang and old were written by the earlier store in makeStore(), so the new file must hold
    // more than this store's own writes.
    EXPECT_EQ(reopened->getString("lang"), "en");
    EXPECT_EQ(reopened->getInt("old"), 1);
    EXPECT_EQ(reopened->getInt("randomNR"), 2);
  }
}

TEST_F(SettingsFaults, FileReplacedByOneNotOursIsLeftAloneUntilItGoes) {
  makeStore();
  auto store = SettingsStore::open(file);
  const std::string notes = "my notes, not settings\n";
  const fs::path elsewhere = folder.path() / "notes.txt";
  testing_io::writeBytes(elsewhere, notes);
  // The rename puts a different file at the path while the store may still have the old one open,
  // so the store must look at the path again before it writes.
  fs::rename(elsewhere, file);

  ::testing::internal::CaptureStderr();
  store->setInt("DiffData", 5);
  store->setInt("DiffData", 6);
  EXPECT_FALSE(store->save());
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOf(printed, kNotKept), 1) << printed;
  EXPECT_THAT(printed, HasSubstr("not SQLite"));
  EXPECT_EQ(testing_io::readBytes(file), notes);
  EXPECT_EQ(store->getInt("DiffData"), 6);

  // With the foreign file gone the path is free, and the waiting 6 lands together with the values
  // from before the swap.
  fs::remove(file);
  EXPECT_TRUE(store->save());
  store.reset();
  const auto reopened = SettingsStore::open(file);
  EXPECT_EQ(reopened->getInt("DiffData"), 6);
  EXPECT_EQ(reopened->getString("lang"), "en");
}

}  // namespace
}  // namespace engine
