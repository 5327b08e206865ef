// The game binary on a settings file that takes no writes, or that is not a settings store at
// all. A file that stops writes never stops the game: the first morning in the real house plays
// as usual (the player gets up about 21 s in and the pursuer starts), the trouble is reported
// once and the run ends cleanly. A file that is not ours is never changed.
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/settings_store.h"
#include "tests/engine/io/other_process_lock.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/io/write_access.h"

namespace {
namespace fs = std::filesystem;
using engine::testing_io::kNobody;
using engine::testing_io::OtherProcessLock;
using engine::testing_io::readBytes;
using engine::testing_io::TempFolder;
using engine::testing_io::writeBytes;
using ::testing::HasSubstr;

constexpr const char* kNotKept = "settings will not be kept";
// What a child that was to run as nobody exits with when nobody cannot reach the game here.
constexpr int kNobodyCannotRunTheGame = 77;

struct GameRun {
  int exitCode = -1;
  std::string out, err;
};

int countOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Runs the game binary with `args` and `env` added to the environment; as the user nobody when
// `asNobody` and this test runs as root, for whom permission bits do not count.
GameRun runGame(const std::vector<std::string>& args, const fs::path& scratch, bool asNobody = false,
                const std::vector<std::string>& env = {}) {
  const fs::path outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (asNobody && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
          setresuid(kNobody, kNobody, kNobody) != 0)
        _exit(kNobodyCannotRunTheGame);
      if (access(LH_GAME_BINARY, X_OK) != 0 || access(LH_CONTENT_DIR, R_OK | X_OK) != 0) _exit(kNobodyCannotRunTheGame);
    }
    for (const std::string& assignment : env) putenv(const_cast<char*>(assignment.c_str()));
    std::vector<std::string> all{LH_GAME_BINARY, "--content", LH_CONTENT_DIR};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(LH_GAME_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readBytes(outFile);
  run.err = readBytes(errFile);
  return run;
}

// The game time at which a watched field first took `value`, or -1.
double firstTime(const std::string& out, const std::string& path, const std::string& value) {
  const std::regex line("\\{\"t\":([0-9.]+),\"watch\":\"" + path + "\",\"value\":" + value + "\\}");
  std::smatch found;
  return std::regex_search(out, found, line) ? std::stod(found[1]) : -1.0;
}

struct RunWithSettings : ::testing::Test {
  RunWithSettings() {
    engine::testing_io::openToEveryone(folder.path());
    engine::SettingsStore::open(file)->setInt("DiffData", 0);
  }
  TempFolder folder;
  fs::path file = folder.path() / "settings.db";
  std::optional<OtherProcessLock> lock;
};

struct Fault {
  const char* name;
  std::function<void(RunWithSettings&)> breakIt;
  bool asNobody;
  int warnings;
};

TEST_F(RunWithSettings, FirstMorningPlaysWhateverTheSettingsFileDoes) {
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const Fault faults[] = {
      {"a settings file that works", [](RunWithSettings&) {}, false, 0},
      {"a read-only settings file (a player who is not its owner)",
       [](RunWithSettings& f) { fs::permissions(f.file, kReadOnly); }, true, 1},
      {"a read lock held by another process",
       [](RunWithSettings& f) { f.lock.emplace(f.file, engine::testing_io::kReadLock); }, false, 1},
      {"a write lock held by another process",
       [](RunWithSettings& f) { f.lock.emplace(f.file, engine::testing_io::kWriteLock); }, false, 1},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    fs::permissions(file, kReadOnly | fs::perms::owner_write);
    fault.breakIt(*this);
    const GameRun run = runGame({"--headless", "--scene", "Scene", "--seconds", "30", "--settings", file.string(),
                                 "--watch", "Player/Object.active", "--watch", "MorgaParent/EnemyAIMorga.enabled"},
                                folder.path(), fault.asNobody);
    lock.reset();
    if (run.exitCode == kNobodyCannotRunTheGame) GTEST_SKIP() << "the user nobody cannot run the game from here";

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("errors=0")) << run.out;
    const double upAt = firstTime(run.out, "Player/Object.active", "true");
    EXPECT_GT(upAt, 20.0) << run.out;
    EXPECT_LT(upAt, 23.0) << run.out;
    EXPECT_GT(firstTime(run.out, "MorgaParent/EnemyAIMorga.enabled", "true"), upAt) << run.out;
    EXPECT_EQ(countOf(run.err, kNotKept), fault.warnings) << run.err;
    EXPECT_THAT(run.err, ::testing::Not(HasSubstr("error:"))) << run.err;
  }
}

struct NotOurs {
  const char* kind;
  std::string bytes;
};

const NotOurs kNotOurs[] = {
    {"a text file", "DiffData=3\nlang=en\n"},
    {"a README", "# Notes\n\nNothing to do with the game.\n"},
    {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(200, '\x42')},
};

TEST(RunWithAFileNotOurs, NamedOnTheCommandLineItIsRefusedWithExit2AndLeftUntouched) {
  for (const NotOurs& c : kNotOurs) {
    SCOPED_TRACE(c.kind);
    const TempFolder folder;
    const fs::path file = folder.path() / "notes";
    writeBytes(file, c.bytes);
    const GameRun run =
        runGame({"--headless", "--scene", "Scene", "--seconds", "1", "--settings", file.string()}, folder.path());
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_THAT(run.err, HasSubstr(file.string()));
    EXPECT_THAT(run.err, HasSubstr("not a settings store"));
    EXPECT_EQ(readBytes(file), c.bytes);
    std::vector<fs::path> present;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("std", 0) != 0) present.push_back(entry.path());
    EXPECT_EQ(present, std::vector<fs::path>{file}) << "nothing made or moved beside it";
  }
}

// The windowed game's own settings file (here named by LOCKEDHOUSE_SETTINGS): it plays on with
// settings in memory, says so once, and leaves the file alone.
TEST(RunWithAFileNotOurs, AsTheDefaultFileItIsLeftAloneAndTheGamePlaysOn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run for the windowed game";
  for (const NotOurs& c : kNotOurs) {
    SCOPED_TRACE(c.kind);
    const TempFolder folder;
    const fs::path file = folder.path() / "settings.db";
    writeBytes(file, c.bytes);
    const GameRun run =
        runGame({"--scene", "Scene", "--screenshot", (folder.path() / "shot.png").string(), "--at", "0.3"},
                folder.path(), false, {"LOCKEDHOUSE_SETTINGS=" + file.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(countOf(run.err, kNotKept), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("left it untouched")) << run.err;
    EXPECT_EQ(readBytes(file), c.bytes);
    EXPECT_FALSE(fs::exists(fs::path(file) += "-journal"));
  }
}

}  // namespace
