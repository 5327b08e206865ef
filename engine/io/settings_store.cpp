#include "engine/io/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Marks a file as ours, so a stranger's SQLite file at our path is recognised and kept.
constexpr int kApplicationId = 0x4C487374;  // "LHst"
constexpr int kSchemaVersion = 1;
// No declared type on `value`: SQLite then keeps each value's own type, which is how an int
// and a string under the same key stay apart.
constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID";
// Only while opening, before the first frame: a second copy of the game may hold the file for
// the few milliseconds of its own write. Once open, the store never waits for a lock.
constexpr int kOpenBusyTimeoutMs = 1000;

// The SQLite file header: its first 16 bytes, and where it keeps the application id.
constexpr char kSqliteMagic[] = "SQLite format 3";  // with its NUL, 16 bytes
constexpr size_t kHeaderSize = 100;
constexpr size_t kApplicationIdOffset = 68;

// A key's value as SQLite holds it: a hand-edited file may hold an integer too wide for an int.
using Value = std::variant<sqlite3_int64, std::string>;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

std::string describe(const fs::path& file) {
  return file.empty() ? std::string("in-memory settings") : "settings file " + file.string();
}

[[noreturn]] void fail(sqlite3* db, const fs::path& file, const std::string& what) {
  throw SettingsError(describe(file) + ": " + what + ": " + sqlite3_errmsg(db));
}

// Runs `sql`, handing each result row to onRow; returns the SQLite result code.
template <class OnRow>
int forEachRow(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  StatementHandle statement(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void run(sqlite3* db, const fs::path& file, const char* sql) {
  if (forEachRow(db, sql, [](sqlite3_stmt*) {}) != SQLITE_OK) fail(db, file, sql);
}

StatementHandle prepare(sqlite3* db, const fs::path& file, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
    fail(db, file, std::string("cannot prepare ") + sql);
  return StatementHandle(raw);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  // Static is safe: every use resets and clears the statement before the string goes away.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Leaves a cached statement ready for its next use, however the current one ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

DbHandle connect(const fs::path& file, int flags, int busyTimeoutMs) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK)
    throw SettingsError(describe(file) + ": cannot open: " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, busyTimeoutMs);
  return db;
}

// What the first bytes of the file say about whose it is, read before SQLite touches it.
enum class Mark { Nothing, Ours, Unmarked, OtherProgram, NotSqlite };

Mark markOf(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Mark::Nothing;
    throw SettingsError(describe(file) + ": cannot read: " + std::strerror(errno));
  }
  std::string head(kHeaderSize, '\0');
  size_t got = 0;
  while (got < head.size()) {
    const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw SettingsError(describe(file) + ": cannot read: " + std::strerror(error));
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got == 0) return Mark::Nothing;
  if (got < kHeaderSize || head.compare(0, sizeof kSqliteMagic, kSqliteMagic, sizeof kSqliteMagic) != 0)
    return Mark::NotSqlite;
  const auto byte = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(head[i])); };
  const unsigned id = byte(kApplicationIdOffset) << 24 | byte(kApplicationIdOffset + 1) << 16 |
                      byte(kApplicationIdOffset + 2) << 8 | byte(kApplicationIdOffset + 3);
  if (id == static_cast<unsigned>(kApplicationId)) return Mark::Ours;
  return id == 0 ? Mark::Unmarked : Mark::OtherProgram;
}

// What SQLite finds inside the file.
struct Verdict {
  enum class Kind {
    Store,    // a good store of ours
    Fresh,    // nothing in it yet: becomes a store
    Damaged,  // ours, but unusable: moved aside at open
    Foreign,  // someone else's, or from a newer game: never touched
  } kind;
  std::string reason;
};

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int readIntPragma(sqlite3* db, const fs::path& file, const char* sql) {
  int value = 0;
  const int rc = forEachRow(db, sql, [&](sqlite3_stmt* s) { value = sqlite3_column_int(s, 0); });
  if (rc != SQLITE_OK) fail(db, file, sql);
  return value;
}

// Damage counts against a file only when its header marks it as ours (`markedOurs`); anything
// else that goes wrong (a lock, no permission, I/O) throws: the file may be perfectly good.
Verdict inspect(sqlite3* db, const fs::path& file, bool markedOurs) {
  using Kind = Verdict::Kind;
  std::vector<std::string> problems;
  // The full check, not quick_check: rows out of key order pass the quick one, and a write to
  // such a table can be lost. The store is a few rows, so the full check costs nothing.
  int rc = forEachRow(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) { problems.push_back(columnText(s, 0)); });
  std::string damage;
  // In a file marked as ours, a check that cannot even run (a mangled schema, an unknown format)
  // is damage too.
  if (isDamage(rc) || (rc != SQLITE_OK && markedOurs))
    damage = sqlite3_errmsg(db);
  else if (rc != SQLITE_OK)
    fail(db, file, "cannot check the file");
  else if (problems != std::vector<std::string>{"ok"})
    damage = "damaged: " + (problems.empty() ? std::string("no check result") : problems.front());
  if (!damage.empty())
    return markedOurs ? Verdict{Kind::Damaged, damage}
                      : Verdict{Kind::Foreign, "a damaged SQLite database not marked as a settings store"};

  using Entry = std::tuple<std::string, std::string, std::string>;
  std::vector<Entry> schema;
  rc = forEachRow(db, "SELECT type, name, sql FROM sqlite_master",
                  [&](sqlite3_stmt* s) { schema.emplace_back(columnText(s, 0), columnText(s, 1), columnText(s, 2)); });
  if (rc != SQLITE_OK) fail(db, file, "cannot read the schema");
  const int applicationId = readIntPragma(db, file, "PRAGMA application_id");
  const int version = readIntPragma(db, file, "PRAGMA user_version");

  if (applicationId != kApplicationId) {
    if (schema.empty() && applicationId == 0 && version == 0) return {Kind::Fresh, {}};
    return {Kind::Foreign, "a SQLite database of some other program"};
  }
  if (version > kSchemaVersion)
    return {Kind::Foreign, "settings of a newer version of the game (version " + std::to_string(version) + ")"};
  if (version != kSchemaVersion) return {Kind::Damaged, "unknown settings version " + std::to_string(version)};
  if (schema != std::vector<Entry>{{"table", "settings", kCreateTable}}) return {Kind::Damaged, "unexpected tables"};
  return {Kind::Store, {}};
}

void configure(sqlite3* db, const fs::path& file) {
  // TRUNCATE: at FULL, SQLite syncs the emptied journal at each commit, so a commit survives a
  // power cut (DELETE at FULL does not sync the unlink). Between writes the .db file alone holds
  // every committed value, unlike WAL, whose -wal file would have to travel with it.
  std::string mode;
  const int rc = forEachRow(db, "PRAGMA journal_mode = TRUNCATE", [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
  if (rc != SQLITE_OK) fail(db, file, "cannot set the journal mode");
  if (mode != "truncate") throw SettingsError(describe(file) + ": journal mode stayed '" + mode + "'");
  run(db, file, "PRAGMA synchronous = FULL");
}

void createSchema(sqlite3* db, const fs::path& file) {
  const std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; " + kCreateTable +
                          "; COMMIT;";
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw SettingsError(describe(file) + ": cannot create the settings table: " + message);
  }
}

// A renamed or newly created file only survives a power cut once its folder is synced.
// Best effort: some file systems refuse to sync a folder.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void makeFolder(const fs::path& file) {
  const fs::path folder = file.parent_path();
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw SettingsError(describe(file) + ": cannot create its folder: " + ec.message());
}

fs::path withSuffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

// The files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"", "-journal", "-wal", "-shm"};

bool anyExists(const fs::path& base) {
  for (const char* suffix : kCompanionSuffixes)
    if (fs::exists(fs::symlink_status(withSuffix(base, suffix)))) return true;
  return false;
}

// settings.db -> settings.db.corrupt-20261223-142501, then -2, -3 ... within the same second.
fs::path asideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const fs::path base = withSuffix(file, ".corrupt-") += stamp;
  fs::path candidate = base;
  for (int n = 2; anyExists(candidate); ++n) candidate = withSuffix(base, "-") += std::to_string(n);
  return candidate;
}

fs::path moveAside(const fs::path& file) {
  const fs::path aside = asideName(file);
  for (const char* suffix : kCompanionSuffixes) {
    const fs::path from = withSuffix(file, suffix);
    if (!fs::exists(fs::symlink_status(from))) continue;
    std::error_code ec;
    fs::rename(from, withSuffix(aside, suffix), ec);
    // A journal left behind would be replayed into the fresh file, so it is an error as well.
    if (ec)
      throw SettingsError(describe(file) + ": is a damaged settings store and cannot be moved aside: " + ec.message());
  }
  syncFolder(file.parent_path());
  return aside;
}

[[noreturn]] void refuse(const fs::path& file, const std::string& reason) {
  throw SettingsError(describe(file) + " is not a settings store (" + reason + "); left it untouched");
}

// Which file a path names, to notice one deleted or replaced under an open connection.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

std::unordered_map<std::string, Value> loadValues(sqlite3* db, const fs::path& file) {
  std::unordered_map<std::string, Value> values;
  const int rc = forEachRow(db, "SELECT key, value FROM settings", [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) == SQLITE_INTEGER)
      values.emplace(columnText(s, 0), sqlite3_column_int64(s, 1));
    else
      values.emplace(columnText(s, 0), columnText(s, 1));
  });
  if (rc != SQLITE_OK) fail(db, file, "cannot read the settings");
  return values;
}

}  // namespace

struct SettingsStore::Impl {
  // An open connection to the file and its statements, prepared once.
  struct Connection {
    Connection(DbHandle handle, const fs::path& file)
        : db(std::move(handle)),
          begin(prepare(db.get(), file, "BEGIN IMMEDIATE")),
          commit(prepare(db.get(), file, "COMMIT")),
          rollback(prepare(db.get(), file, "ROLLBACK")),
          upsert(prepare(db.get(), file,
                         "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value")),
          eraseAll(prepare(db.get(), file, "DELETE FROM settings")) {}
    // Declared first, so the statements are finalized before the connection closes.
    DbHandle db;
    StatementHandle begin, commit, rollback, upsert, eraseAll;
  };

  // Empty for an in-memory store, which has no connection.
  fs::path file;
  std::optional<Connection> connection;
  // The file our committed values are in; another file at the path means it was replaced.
  std::optional<FileIdentity> identity;

  // Every value the game has written or the file held at open: what reads answer from.
  std::unordered_map<std::string, Value> values;
  // Writes not yet in the file, in effect: erase everything first when eraseWaiting, then store
  // these (the last value of each key).
  bool eraseWaiting = false;
  std::map<std::string, Value> waiting;
  // The file no longer holds our values (deleted, replaced, emptied): write all of them.
  bool rewriteWhole = false;

  Clock::time_point nextTry{};
  bool failing = false;
  bool reported = false;

  bool hasUnsaved() const { return eraseWaiting || !waiting.empty() || rewriteWhole; }

  const Value* find(const std::string& key) {
    retryWhenDue();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
  }

  void store(const std::string& key, Value value) {
    values.insert_or_assign(key, value);
    waiting.insert_or_assign(key, std::move(value));
    keep(false);
  }

  void eraseEverything() {
    values.clear();
    waiting.clear();
    eraseWaiting = true;
    keep(false);
  }

  // A cheap check on the read path: only a store with writes waiting, only once per interval.
  void retryWhenDue() {
    if (hasUnsaved() && Clock::now() >= nextTry) keep(false);
  }

  // Tries to get what is waiting into the file; `now` skips the retry interval and also checks
  // that the file is still there when nothing is waiting. True when nothing is left waiting.
  bool keep(bool now) {
    if (file.empty()) {
      eraseWaiting = false;
      waiting.clear();
      return true;
    }
    if (!now && Clock::now() < nextTry) return false;
    try {
      if (identityOf(file) != identity) rewriteWhole = true;
      if (!hasUnsaved()) return true;
      if (!connection || rewriteWhole) reconnect();
      commitWaiting();
    } catch (const SettingsError& e) {
      failed(e.what());
      return false;
    }
    eraseWaiting = false;
    waiting.clear();
    nextTry = {};
    if (failing) {
      failing = false;
      log::info(describe(file), ": the settings are kept again");
    }
    return true;
  }

  void failed(const std::string& reason) {
    // Whatever failed, the next try starts from a new connection: a read-only one, or one to a
    // file that went bad, would never recover by itself.
    connection.reset();
    failing = true;
    nextTry = Clock::now() + kRetryInterval;
    if (reported) return;
    reported = true;
    log::warning("settings will not be kept: ", reason, "; they stay in memory and the game tries again");
  }

  // Opens the file afresh for writing. A file that is no longer ours is left alone: only open()
  // moves a damaged store aside, before the game has read from it.
  void reconnect() {
    connection.reset();
    if (rewriteWhole) makeFolder(file);
    const Mark mark = markOf(file);
    if (mark != Mark::Nothing && mark != Mark::Ours)
      refuse(file, mark == Mark::NotSqlite ? "it was replaced by something that is not SQLite"
                                           : "it was replaced by another SQLite database");
    DbHandle db = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 0);
    const Verdict verdict = inspect(db.get(), file, mark == Mark::Ours);
    if (verdict.kind == Verdict::Kind::Damaged || verdict.kind == Verdict::Kind::Foreign)
      throw SettingsError(describe(file) + ": has gone bad (" + verdict.reason + ")");
    configure(db.get(), file);
    if (verdict.kind == Verdict::Kind::Fresh) {
      createSchema(db.get(), file);
      rewriteWhole = true;
    }
    identity = identityOf(file);
    connection.emplace(std::move(db), file);
  }

  std::string waitingDescription() const {
    if (rewriteWhole) return "cannot write the settings anew";
    std::string keys;
    int listed = 0;
    for (const auto& entry : waiting) {
      if (listed == 3) {
        keys += " and " + std::to_string(waiting.size() - 3) + " more";
        break;
      }
      keys += (listed++ ? ", '" : "'") + entry.first + "'";
    }
    if (keys.empty()) return "cannot erase the settings";
    return (eraseWaiting ? "cannot erase the settings and store " : "cannot store ") + keys;
  }

  void step(sqlite3_stmt* statement, const std::string& what) {
    StatementUse use(statement);
    if (sqlite3_step(use.get()) != SQLITE_DONE) fail(connection->db.get(), file, what);
  }

  void upsert(const std::string& key, const Value& value, const std::string& what) {
    StatementUse use(connection->upsert.get());
    bindText(use.get(), 1, key);
    if (const auto* number = std::get_if<sqlite3_int64>(&value))
      sqlite3_bind_int64(use.get(), 2, *number);
    else
      bindText(use.get(), 2, std::get<std::string>(value));
    if (sqlite3_step(use.get()) != SQLITE_DONE) fail(connection->db.get(), file, what);
  }

  // One transaction, synced before it returns, or nothing at all.
  void commitWaiting() {
    const std::string what = waitingDescription();
    step(connection->begin.get(), what);
    try {
      if (eraseWaiting || rewriteWhole) step(connection->eraseAll.get(), what);
      if (rewriteWhole)
        for (const auto& [key, value] : values) upsert(key, value, what);
      else
        for (const auto& [key, value] : waiting) upsert(key, value, what);
      step(connection->commit.get(), what);
    } catch (const SettingsError&) {
      if (!sqlite3_get_autocommit(connection->db.get())) {
        StatementUse use(connection->rollback.get());
        sqlite3_step(use.get());
      }
      throw;
    }
    if (rewriteWhole) {
      syncFolder(file.parent_path());
      rewriteWhole = false;
    }
  }
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SettingsStore::~SettingsStore() {
  try {
    impl_->keep(true);
  } catch (const std::exception& e) {
    log::error(describe(impl_->file), ": closing: ", e.what());
  }
}

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
  makeFolder(file);
  const Mark mark = markOf(file);
  if (mark == Mark::NotSqlite) refuse(file, "not a SQLite database");
  if (mark == Mark::OtherProgram) refuse(file, "a SQLite database of some other program");
  if (mark == Mark::Unmarked) {
    // Looked into read-only first: it may be someone else's, and a writable connection would
    // roll back an unfinished transaction of theirs.
    const DbHandle peek = connect(file, SQLITE_OPEN_READONLY, kOpenBusyTimeoutMs);
    const Verdict verdict = inspect(peek.get(), file, false);
    if (verdict.kind != Verdict::Kind::Fresh) refuse(file, verdict.reason);
  }

  DbHandle db = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyTimeoutMs);
  Verdict verdict = inspect(db.get(), file, mark == Mark::Ours);
  if (verdict.kind == Verdict::Kind::Foreign) refuse(file, verdict.reason);
  if (verdict.kind == Verdict::Kind::Damaged) {
    db.reset();  // release the file before moving it
    const fs::path aside = moveAside(file);
    log::error(describe(file), " is a damaged settings store (", verdict.reason, "); moved it to ", aside.string(),
               " and started on defaults");
    db = connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyTimeoutMs);
    verdict.kind = Verdict::Kind::Fresh;
  }
  configure(db.get(), file);
  if (verdict.kind == Verdict::Kind::Fresh) {
    createSchema(db.get(), file);
    syncFolder(file.parent_path());
  }

  auto impl = std::make_unique<Impl>();
  impl->file = file;
  impl->values = loadValues(db.get(), file);
  impl->identity = identityOf(file);
  sqlite3_busy_timeout(db.get(), 0);
  impl->connection.emplace(std::move(db), file);
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::move(impl)));
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>()));
}

int SettingsStore::getInt(const std::string& key) const {
  const Value* value = impl_->find(key);
  const auto* number = value ? std::get_if<sqlite3_int64>(value) : nullptr;
  if (!number) return 0;
  // Only setInt writes integers, but a hand-edited file could hold one too wide for an int.
  return *number < INT_MIN || *number > INT_MAX ? 0 : static_cast<int>(*number);
}

std::string SettingsStore::getString(const std::string& key) const {
  const Value* value = impl_->find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string();
}

bool SettingsStore::hasKey(const std::string& key) const { return impl_->find(key) != nullptr; }

void SettingsStore::setInt(const std::string& key, int value) { impl_->store(key, sqlite3_int64{value}); }

void SettingsStore::setString(const std::string& key, const std::string& value) { impl_->store(key, value); }

void SettingsStore::deleteAll() { impl_->eraseEverything(); }

bool SettingsStore::save() { return impl_->keep(true); }

bool SettingsStore::hasUnsavedChanges() const { return impl_->hasUnsaved(); }

const fs::path& SettingsStore::file() const { return impl_->file; }

}  // namespace engine
