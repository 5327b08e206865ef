// The content check, run as the game binary runs it: clean on the real content, and on a folder
// of broken content it names every fault with its file (and, for an unset reference, the object,
// component and field) and exits 2.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/run_command.h"

namespace {

using testing_support::CommandRun;

CommandRun runCheck(const std::string& contentDir) {
  return testing_support::runCommand(std::string(LH_GAME_BINARY) + " --check-content --content '" + contentDir +
                                     "' 2>&1");
}

TEST(ContentCheck, ShippedContentIsClean) {
  CommandRun run = runCheck(LH_CONTENT_DIR);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, ::testing::HasSubstr(" 0 errors")) << run.output;
  EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("error:"))) << run.output;
}

TEST(ContentCheck, ReportsEveryFaultWithItsFile) {
  CommandRun run = runCheck(LH_BROKEN_CONTENT_DIR);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  for (const char* expected : {
           "error: scenes/bad.json: ",  // the loader's own message follows
           "unknown component 'NoSuchComponent'",
           "error: scenes/short.json: no object named 'Player'",
           "error: scenes/short.json: no object tagged 'morga'",
           "error: prefabs/Broken.json: ",
           "error: prefabs/TempNavObjects.json: required template is missing",
           "error: scenes/short.json: 'Hud/Counters' CountKeys.keyCounterParent is not set",
           "error: sounds/Endless.json: ",  // renders far longer than the game plays
           "error: sounds/Cut.wav: ",
           // The all-books sign is no longer let through as later work: unset, it is a fault.
           "error: scenes/short.json: 'Hud/Counters' CountBooks.allaBooksSkylt is not set",
           "content check: 2 scenes, 1 prefabs, 2 sounds, 9 errors",
       })
    EXPECT_THAT(run.output, ::testing::HasSubstr(expected)) << run.output;
  EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("left for later work"))) << run.output;
}

}  // namespace
