#include "engine/io/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <tuple>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Marks a file as ours, so a stranger's SQLite file at our path is recognised and kept.
constexpr int kApplicationId = 0x4C487374;  // "LHst"
constexpr int kSchemaVersion = 1;
// No declared type on `value`: SQLite then keeps each value's own type, which is how an int
// and a string under the same key stay apart.
constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID";
// A second copy of the game may hold the file for the few milliseconds of its own write.
constexpr int kBusyTimeoutMs = 1000;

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
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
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

DbHandle connect(const std::string& name, const fs::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK)
    throw SettingsError(describe(file) + ": cannot open: " +
                        (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

// What an existing file turned out to be before we write to it.
struct Inspection {
  enum class Kind { Store, Empty, NotAStore } kind;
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

// Anything other than damage (a lock held too long, no permission, I/O) throws: such a file
// may be perfectly good and must not be moved aside.
Inspection inspect(sqlite3* db, const fs::path& file) {
  using Kind = Inspection::Kind;
  std::vector<std::string> problems;
  int rc = forEachRow(db, "PRAGMA quick_check",
                      [&](sqlite3_stmt* s) { problems.push_back(columnText(s, 0)); });
  if (isDamage(rc)) return {Kind::NotAStore, sqlite3_errmsg(db)};
  if (rc != SQLITE_OK) fail(db, file, "cannot check the file");
  if (problems != std::vector<std::string>{"ok"})
    return {Kind::NotAStore, "damaged: " + (problems.empty() ? std::string("no check result")
                                                              : problems.front())};

  using Entry = std::tuple<std::string, std::string, std::string>;
  std::vector<Entry> schema;
  rc = forEachRow(db, "SELECT type, name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
    schema.emplace_back(columnText(s, 0), columnText(s, 1), columnText(s, 2));
  });
  if (rc != SQLITE_OK) fail(db, file, "cannot read the schema");
  const int applicationId = readIntPragma(db, file, "PRAGMA application_id");
  const int version = readIntPragma(db, file, "PRAGMA user_version");

  if (schema.empty() && applicationId == 0 && version == 0) return {Kind::Empty, {}};
  if (applicationId != kApplicationId) return {Kind::NotAStore, "a SQLite file of some other program"};
  if (version != kSchemaVersion)
    return {Kind::NotAStore, "unknown settings version " + std::to_string(version)};
  if (schema != std::vector<Entry>{{"table", "settings", kCreateTable}})
    return {Kind::NotAStore, "unexpected tables"};
  return {Kind::Store, {}};
}

void configure(sqlite3* db, const fs::path& file) {
  // TRUNCATE: at FULL, SQLite syncs the emptied journal at each commit, so a commit survives a
  // power cut (DELETE at FULL does not sync the unlink). Between writes the .db file alone holds
  // every committed value, unlike WAL, whose -wal file would have to travel with it.
  std::string mode;
  const int rc = forEachRow(db, "PRAGMA journal_mode = TRUNCATE",
                            [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
  if (rc != SQLITE_OK) fail(db, file, "cannot set the journal mode");
  if (mode != "truncate" && mode != "memory")
    throw SettingsError(describe(file) + ": journal mode stayed '" + mode + "'");
  run(db, file, "PRAGMA synchronous = FULL");
}

void createSchema(sqlite3* db, const fs::path& file) {
  const std::string sql = "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; " +
                          kCreateTable + "; COMMIT;";
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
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
      throw SettingsError(describe(file) + ": is not a valid settings store and cannot be moved aside: " +
                          ec.message());
  }
  syncFolder(file.parent_path());
  return aside;
}

}  // namespace

struct SettingsStore::Impl {
  Impl(DbHandle handle, fs::path path)
      : db(std::move(handle)),
        file(std::move(path)),
        select(prepare(db.get(), file, "SELECT value FROM settings WHERE key = ?1")),
        upsert(prepare(db.get(), file,
                       "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value")),
        eraseAll(prepare(db.get(), file, "DELETE FROM settings")) {}

  // Calls onValue with the stepped statement (nullptr when the key is missing).
  template <class OnValue>
  auto lookup(const std::string& key, OnValue onValue) const {
    StatementUse use(select.get());
    bindText(use.get(), 1, key);
    const int rc = sqlite3_step(use.get());
    if (rc == SQLITE_DONE) return onValue(nullptr);
    if (rc != SQLITE_ROW) fail(db.get(), file, "cannot read '" + key + "'");
    return onValue(use.get());
  }

  template <class BindValue>
  void write(const std::string& key, BindValue bindValue) {
    StatementUse use(upsert.get());
    bindText(use.get(), 1, key);
    bindValue(use.get());
    if (sqlite3_step(use.get()) != SQLITE_DONE) fail(db.get(), file, "cannot store '" + key + "'");
  }

  DbHandle db;
  fs::path file;
  StatementHandle select, upsert, eraseAll;
};

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw SettingsError(describe(file) + ": cannot create its folder: " + ec.message());
  }
  DbHandle db = connect(file.string(), file);
  Inspection found = inspect(db.get(), file);
  if (found.kind == Inspection::Kind::NotAStore) {
    db.reset();  // release the file before moving it
    const fs::path aside = moveAside(file);
    log::error(describe(file), " is not a valid settings store (", found.reason, "); moved it to ",
               aside.string(), " and started on defaults");
    db = connect(file.string(), file);
    found.kind = Inspection::Kind::Empty;
  }
  configure(db.get(), file);
  if (found.kind == Inspection::Kind::Empty) {
    createSchema(db.get(), file);
    syncFolder(folder);
  }
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>(std::move(db), file)));
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
  DbHandle db = connect(":memory:", {});
  configure(db.get(), {});
  createSchema(db.get(), {});
  return std::unique_ptr<SettingsStore>(new SettingsStore(std::make_unique<Impl>(std::move(db), fs::path())));
}

int SettingsStore::getInt(const std::string& key) const {
  return impl_->lookup(key, [](sqlite3_stmt* row) {
    if (!row || sqlite3_column_type(row, 0) != SQLITE_INTEGER) return 0;
    // Only setInt writes integers, but a hand-edited file could hold one too wide for an int.
    const sqlite3_int64 value = sqlite3_column_int64(row, 0);
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
  });
}

std::string SettingsStore::getString(const std::string& key) const {
  return impl_->lookup(key, [](sqlite3_stmt* row) {
    if (!row || sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::string();
    return columnText(row, 0);
  });
}

bool SettingsStore::hasKey(const std::string& key) const {
  return impl_->lookup(key, [](sqlite3_stmt* row) { return row != nullptr; });
}

void SettingsStore::setInt(const std::string& key, int value) {
  impl_->write(key, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 2, value); });
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
  impl_->write(key, [&value](sqlite3_stmt* s) { bindText(s, 2, value); });
}

void SettingsStore::deleteAll() {
  StatementUse use(impl_->eraseAll.get());
  if (sqlite3_step(use.get()) != SQLITE_DONE) fail(impl_->db.get(), impl_->file, "cannot erase the settings");
}

void SettingsStore::save() {
  // Reading the header goes to the file, so a store that went bad under us shows here.
  run(impl_->db.get(), impl_->file, "PRAGMA schema_version");
}

const fs::path& SettingsStore::file() const { return impl_->file; }

}  // namespace engine
