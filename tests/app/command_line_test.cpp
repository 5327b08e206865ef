// The game binary run as a user runs it, with command lines and files that are wrong in the ways
// people get them wrong: each ends with its exit code (2 for anything the user can fix) and a
// message that says what is wrong, without pouring a file's contents onto the terminal.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/io/temp_folder.h"
#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;
using engine::testing_io::readBytes;
using engine::testing_io::TempFolder;
using engine::testing_io::writeBytes;
using ::testing::HasSubstr;
using ::testing::Not;

using Finished = testing_support::CommandRun;  // stdout and stderr together

// `{dir}` in any argument stands for the suite's folder of test files.
struct Row {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  std::string says;            // a fragment of the output
  std::string neverSays = "";  // what must not reach the terminal
  std::string fileAfter = "";  // a file the run must (wanted) or must not leave behind
  bool fileWanted = false;
  bool opensWindow = false;  // the run gets as far as the game's window
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CommandLine : public ::testing::TestWithParam<Row> {
 public:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempFolder>();
    const fs::path& d = folder_->path();
    static constexpr char kBinary[] =
        "\x7f"
        "ELF\x02\x01\x01\0\0\0 payload \x1b[2J";
    writeBytes(d / "binary.dat", std::string(kBinary, sizeof kBinary - 1));
    writeBytes(d / "readme.md", "# A readme\n\nThis is not a script, and line four must not show.\nSECRET line four\n");
    writeBytes(d / "long.txt", "1 " + std::string(500, 'x') + "\n");
    writeBytes(d / "escape.txt", "\x1b[31mred\x07 key E down\n");
    writeBytes(d / "good.txt", "# one key\n0.05 key E down\n0.08 key E up\n");
    writeBytes(d / "badlist/scenes/build.json", R"({"scenes": 3})");
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static std::string expand(std::string text) {
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}"))
      text.replace(at, 5, folder_->path().string());
    return text;
  }

  static Finished run(const std::vector<std::string>& args) {
    // A throwaway settings file: the windowed runs must not touch the player's own.
    std::string command = std::string(LH_GAME_BINARY) + " --settings '" + expand("{dir}/settings.db") + "'";
    for (const std::string& a : args) command += " '" + expand(a) + "'";
    return testing_support::runCommand(command + " 2>&1");
  }

 private:
  static inline std::unique_ptr<TempFolder> folder_;
};

TEST_P(CommandLine, EndsWithItsExitCodeAndSaysWhy) {
  const Row& row = GetParam();
  if (row.opensWindow && !std::getenv("DISPLAY")) {
    // CI always runs under a virtual display; there a missing one is a broken set-up.
    if (std::getenv("CI")) FAIL() << "no display under CI for a run that opens the game's window";
    GTEST_SKIP() << "no display: run under xvfb-run for the rows that open the game's window";
  }
  Finished r = run(row.args);
  EXPECT_EQ(r.exitCode, row.exitCode) << r.output;
  EXPECT_THAT(r.output, HasSubstr(expand(row.says))) << r.output;
  if (!row.neverSays.empty()) {
    EXPECT_THAT(r.output, Not(HasSubstr(row.neverSays))) << r.output;
  }
  if (!row.fileAfter.empty()) {
    fs::path file = expand(row.fileAfter);
    EXPECT_EQ(fs::exists(file), row.fileWanted) << file;
    if (row.fileWanted) {
      EXPECT_EQ(readBytes(file).substr(0, 4), "\x89PNG");
    }
  }
}

const std::string kHeadless[] = {"--headless", "--scene", "Menu", "--seconds", "0.2"};

std::vector<std::string> headlessWith(std::vector<std::string> more) {
  std::vector<std::string> args(std::begin(kHeadless), std::end(kHeadless));
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLine,
    ::testing::Values(
        // The house plan: the target is checked before the house is built, a failed write says why.
        Row{"MapWritten", {"--map", "{dir}/plan.png"}, 0, "map: {dir}/plan.png", "", "{dir}/plan.png", true},
        Row{"MapToAFolder", {"--map", "{dir}"}, 2, "error: cannot write the --map file '{dir}': it is a folder"},
        Row{"MapIntoAMissingFolder", {"--map", "{dir}/none/plan.png"}, 2, "the folder '{dir}/none' does not exist"},
        Row{"MapUnderAFile", {"--map", "{dir}/readme.md/plan.png"}, 2, "'{dir}/readme.md' is not a folder"},
        Row{"MapOntoAFullDisk", {"--map", "/dev/full"}, 2, "'/dev/full': No space left on device"},
        Row{"MapOfAMissingSceneLeavesNoFile",
            {"--map", "{dir}/none.png", "--scene", "Nope"},
            2,
            "no scene 'Nope'",
            "",
            "{dir}/none.png",
            false},
        // The screenshot: refused before the window opens; a full disk shows only at the end.
        Row{"ScreenshotToAFolder",
            {"--scene", "Menu", "--screenshot", "{dir}"},
            2,
            "cannot write the --screenshot file '{dir}': it is a folder"},
        Row{"ScreenshotIntoAMissingFolder",
            {"--scene", "Menu", "--screenshot", "{dir}/none/shot.png"},
            2,
            "the folder '{dir}/none' does not exist"},
        Row{"ScreenshotOntoAFullDisk",
            {"--scene", "Menu", "--screenshot", "/dev/full", "--at", "0.1"},
            2,
            "cannot write the --screenshot file '/dev/full': No space left on device",
            "",
            "",
            false,
            true},
        // The log: info lines with --verbose only.
        Row{"VerboseShowsInfoLines", headlessWith({"--verbose"}), 0, "info: navigation mesh for 'Menu'"},
        Row{"InfoLinesOnlyWhenVerbose", headlessWith({}), 0, "summary: scene=Menu", "info:"},
        // Input scripts: a folder, files that are not scripts, lines that must not be echoed whole.
        Row{"ScriptRuns", headlessWith({"--script", "{dir}/good.txt"}), 0, "summary: scene=Menu"},
        Row{"ScriptIsAFolder", headlessWith({"--script", "{dir}"}), 2, "{dir}: is a folder, not an input script"},
        Row{"ScriptIsMissing", headlessWith({"--script", "{dir}/none.txt"}), 2, "{dir}/none.txt: cannot open the file"},
        Row{"ScriptIsABinary", headlessWith({"--script", "{dir}/binary.dat"}), 2, "binary.dat line 1: not a text file",
            "payload"},
        Row{"ScriptIsAReadme", headlessWith({"--script", "{dir}/readme.md"}), 2,
            "readme.md line 3: expected time as a number, got 'This'", "SECRET"},
        Row{"ScriptLineIsLong", headlessWith({"--script", "{dir}/long.txt"}), 2,
            "long.txt line 1: unknown event 'xxxxxxxxxx", std::string(58, 'x')},
        Row{"ScriptLineHasControlCharacters", headlessWith({"--script", "{dir}/escape.txt"}), 2,
            "got '\\x1b[31mred\\x07'", "\x1b"},
        // Other arguments and content.
        Row{"UnknownOption", {"--headless", "--bogus"}, 2, "--bogus"},
        Row{"MissingScene", {"--headless", "--scene", "Nope", "--seconds", "0.1"}, 2, "error: no scene 'Nope'"},
        Row{"BadBuildList", headlessWith({"--content", "{dir}/badlist"}), 2, "build.json: expected {\"scenes\""},
        Row{"SceneNameLeavingTheContentFolder",
            {"--headless", "--scene", "../x", "--seconds", "0.1"},
            2,
            "refused scene name '../x'"},
        Row{"BadWatchField", headlessWith({"--watch", "Canvas/Transform.nothing"}), 2,
            "'Canvas/Transform.nothing': Transform has position"},
        Row{"BadSetValue", headlessWith({"--set", "Canvas/Transform.position=oops"}), 2,
            "expected a vector of 3 numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
