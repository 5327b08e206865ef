#pragma once
// The game's persistent key-value store: integer and string values under fixed keys.
//
// Backed by one SQLite file with one row per key. Every value is also kept in memory: reads
// never touch the file, so they cost nothing on the per-step paths and keep working whatever
// happens to the file. While the file works, every setInt/setString/deleteAll is its own
// transaction, committed and synced to disk before the call returns, so a crash or a power cut
// never loses a write that returned, nor leaves a half-written file.
//
// Once open, the store never throws into the game. A write the file refuses (read-only file or
// folder, another program holding a lock, the file deleted or gone bad) is kept in memory, reads
// answer with it, and it is tried again on later calls at most every kRetryInterval, never
// waiting for a lock; the first such failure is reported once on stderr ("settings will not be
// kept: ..."). When the file works again the waiting writes land in one transaction, with the
// same end result as if each had landed in turn. A file deleted while the game runs is written
// anew, with every value, on the next write (or save()).
//
// Only one thread (the main thread) may use a store.
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// A settings file that cannot be opened or is not ours to use. Only open() throws it (and
// defaultSettingsPath(), when there is no home folder); a store once open never does.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SettingsStore {
 public:
  // How long a failed write waits before the store tries the file again.
  static constexpr std::chrono::milliseconds kRetryInterval{500};

  // Opens or creates the store at `file`, creating its folder if needed; may wait up to a second
  // for another copy of the game to finish a write. A zero-length file, or an empty SQLite file,
  // becomes a fresh store. A file marked as our store (by its SQLite application id) but
  // damaged is moved aside beside it as "<name>.corrupt-YYYYMMDD-HHMMSS", reported in one line
  // on stderr, and a fresh store starts on defaults. Throws SettingsError, touching nothing,
  // for a file that is not ours (not SQLite, another program's SQLite file, a store from a newer
  // version of the game), and when the file cannot be used at all (unreadable, locked, the
  // folder cannot be made, a damaged store cannot be moved aside).
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
  // Same behaviour, nothing on disk: for tests and runs that must not touch the player's file.
  static std::unique_ptr<SettingsStore> openInMemory();

  // Tries once more to write what is still waiting (see save()).
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key that is missing, or holds the other type, reads as 0 / "".
  int getInt(const std::string& key) const;
  std::string getString(const std::string& key) const;
  // True when the key holds a value of either type.
  bool hasKey(const std::string& key) const;

  // Replace the key's value (and its type).
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  // Erases every key.
  void deleteAll();

  // Tries now, without waiting for the retry interval, to get every value the store holds onto
  // disk (writing the file anew if it was deleted). True when all of them are there; false when
  // some are still only in memory. Never throws.
  [[nodiscard]] bool save();
  // True while some write has not reached the file yet.
  bool hasUnsavedChanges() const;

  // Where the store lives; empty for an in-memory store. For messages.
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
