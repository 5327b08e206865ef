#pragma once
// Another program holding a lock on a SQLite file: a forked child that runs `sql` (which leaves
// a transaction open, and so its lock held) and keeps it until release() or destruction.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine::testing_io {

class OtherProcessLock {
 public:
  OtherProcessLock(const std::filesystem::path& file, const std::string& sql) {
    int ready[2], letGo[2];
    if (pipe(ready) != 0 || pipe(letGo) != 0) throw std::runtime_error("pipe failed");
    child_ = fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) {
      close(ready[0]);
      close(letGo[1]);
      sqlite3* db = nullptr;
      char taken = 'n';
      if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
          sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        taken = 'y';
      if (write(ready[1], &taken, 1) != 1) _exit(3);
      char ignored;
      while (read(letGo[0], &ignored, 1) > 0) {}  // until the parent closes its end, or dies
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      _exit(taken == 'y' ? 0 : 1);
    }
    close(ready[1]);
    close(letGo[0]);
    letGo_ = letGo[1];
    char taken = 'n';
    const bool answered = read(ready[0], &taken, 1) == 1;
    close(ready[0]);
    if (!answered || taken != 'y') {
      release();
      throw std::runtime_error("the other process could not take its lock with: " + sql);
    }
  }
  ~OtherProcessLock() { release(); }
  OtherProcessLock(const OtherProcessLock&) = delete;
  OtherProcessLock& operator=(const OtherProcessLock&) = delete;

  // Ends the other process's transaction and waits for it to exit.
  void release() {
    if (child_ <= 0) return;
    close(letGo_);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  int letGo_ = -1;
};

// The three locks another program can hold: readers still read, and we cannot write.
inline constexpr const char* kReadLock = "BEGIN; SELECT count(*) FROM sqlite_master;";
inline constexpr const char* kWriteLock = "BEGIN IMMEDIATE;";
inline constexpr const char* kExclusiveLock = "BEGIN EXCLUSIVE;";

}  // namespace engine::testing_io
