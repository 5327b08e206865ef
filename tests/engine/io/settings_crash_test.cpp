// A writer killed at an arbitrary moment must lose no write it had seen return, and must leave
// a file that opens cleanly.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>

#include "engine/io/settings_store.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

int valueFor(int index) { return index * 7 + 1; }

// The child: writes prefix0, prefix1, ... as fast as it can and reports each index on ackFd
// once setInt has returned. Never returns; the parent kills it.
[[noreturn]] void writeUntilKilled(const fs::path& file, const std::string& prefix, int ackFd) {
  try {
    const auto store = SettingsStore::open(file);
    for (int i = 0;; ++i) {
      store->setInt(prefix + std::to_string(i), valueFor(i));
      if (store->hasUnsavedChanges()) _exit(4);  // only a write that is on disk is acknowledged
      const std::string ack = std::to_string(i) + "\n";
      if (write(ackFd, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

// Returns once the writer is inside a commit (its journal is not empty), or after a moment, so
// that most kills land there rather than between writes.
void waitForJournal(const fs::path& file) {
  const fs::path journal = fs::path(file) += "-journal";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  std::error_code ec;
  while (std::chrono::steady_clock::now() < giveUp) {
    const auto size = fs::file_size(journal, ec);
    if (!ec && size > 0) return;
  }
}

// Runs one writer, kills it inside a commit after `acksBeforeKill` acknowledgements and returns
// every index it acknowledged, including those still in the pipe when it died.
std::vector<int> killWriterMidway(const fs::path& file, const std::string& prefix, int acksBeforeKill) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    close(fds[0]);
    writeUntilKilled(file, prefix, fds[1]);
  }
  close(fds[1]);

  std::vector<int> acknowledged;
  std::string pending;
  bool killed = false;
  for (;;) {
    pollfd ready{fds[0], POLLIN, 0};
    if (poll(&ready, 1, 10000) <= 0) {  // a writer that stalls is a failure, not a hang
      kill(child, SIGKILL);
      ADD_FAILURE() << "the writer stopped acknowledging";
      break;
    }
    char buffer[256];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the writer is gone and the pipe is drained
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      acknowledged.push_back(std::stoi(pending.substr(0, end)));
    if (!killed && static_cast<int>(acknowledged.size()) >= acksBeforeKill) {
      waitForJournal(file);
      kill(child, SIGKILL);
      killed = true;
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;
  return acknowledged;
}

TEST(SettingsStoreCrash, KilledWriterLosesNoAcknowledgedWrite) {
  const testing_io::TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  std::map<std::string, int> acknowledged;
  // Several kills on one file, each next open rolling back the commit the last one interrupted.
  for (int round = 0; round < 6; ++round) {
    // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on "literal" + std::to_string().
    std::string prefix = "r";
    prefix += std::to_string(round);
    prefix += 'k';
    for (int index : killWriterMidway(file, prefix, 20 + 7 * round))
      acknowledged[prefix + std::to_string(index)] = valueFor(index);
  }
  ASSERT_FALSE(acknowledged.empty());

  ::testing::internal::CaptureStderr();
  const auto store = SettingsStore::open(file);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the file did not open cleanly";
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  std::vector<std::string> lost;
  for (const auto& [key, value] : acknowledged)
    if (store->getInt(key) != value) lost.push_back(key);
  EXPECT_TRUE(lost.empty()) << lost.size() << " of " << acknowledged.size() << " acknowledged writes lost, first "
                            << (lost.empty() ? "" : lost.front());
}

}  // namespace
}  // namespace engine
