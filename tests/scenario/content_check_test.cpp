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
           "content check: 2 scenes, 1 prefabs, 2 sounds, 8 errors",
       })
    EXPECT_THAT(run.output, ::testing::HasSubstr(expected)) << run.output;
  // A reference that later work wires is let through while its object does not exist, and listed.
  EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("CountBooks.allaBooksSkylt is not set"))) << run.output;
  EXPECT_THAT(run.output, ::testing::HasSubstr("left for later work: CountBooks.allaBooksSkylt (")) << run.output;
}

}  // namespace
