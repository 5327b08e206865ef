#pragma once
// The game's persistent key-value store: integer and string values under fixed keys.
//
// Backed by one SQLite file with one row per key. Every setInt/setString/deleteAll is its own
// transaction, committed and synced to disk before the call returns, so a crash or a power cut
// never loses a write the game has seen return, nor leaves a half-written file. Only one
// thread (the main thread) may use a store.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// A write (or read) the store could not carry out. The game lets it propagate; the world's
// per-callback guard contains it.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SettingsStore {
 public:
  // Opens or creates the store at `file`, creating its folder if needed. A file that is not a
  // valid store (not SQLite, damaged, someone else's schema) is moved aside beside it as
  // "<name>.corrupt-YYYYMMDD-HHMMSS", reported in one line on stderr, and a fresh store starts on
  // defaults. Throws SettingsError only when the file cannot be used at all (no permission, the
  // folder cannot be made, the bad file cannot be moved aside).
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
  // Same behaviour, nothing on disk: for tests and runs that must not touch the player's file.
  static std::unique_ptr<SettingsStore> openInMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A key that is missing, or holds the other type, reads as 0 / "".
  int getInt(const std::string& key) const;
  std::string getString(const std::string& key) const;
  // True when the key holds a value of either type.
  bool hasKey(const std::string& key) const;

  // Replace the key's value (and its type). Throws SettingsError when the write fails.
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  // Erases every key.
  void deleteAll();

  // The game calls this where it wants its settings safe on disk. Every write above is already
  // durable when it returns, so there is nothing left to flush; save() only reports a store that
  // has gone bad since it was opened (throws SettingsError).
  void save();

  // Where the store lives; empty for an in-memory store. For messages.
  const std::filesystem::path& file() const;

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
