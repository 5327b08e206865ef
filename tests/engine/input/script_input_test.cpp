/*
 * Checks input scripts from text to effect. Parsing turns lines into events sorted by time, each
 * remembering its source line, and reports bad text as a ScriptError that names that line. The
 * later tests add the parsed script to an input world as a source and run frames; an event is
 * applied in the first frame whose time reaches it, through touches, keys or the set and
 * screenshot handlers. Failures while applying events also come out of the frame call as
 * ScriptError.
 */
#include "engine/input/script_input.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input_world.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using testing::InputWorld;

TEST(ScriptParse, ReadsEveryKindOfLineAndSkipsCommentsAndBlanks) {
  auto events = ScriptInput::parse(
      "# warm up\n"
      "\n"
      "0.5 touch down 2 100 200\n"
      "  0.5 touch move 2 110.5 200   \n"
      "0.75 touch down 3 10 10 taps 2\n"
      "1 touch up 2 110 200\n"
      "1.25 touch cancel 3\n"
      "2 tap Canvas/Main Menu/Play\n"
      "2.5 key hand down\n"
      "3 set Player/FPSControllerNEW.forwardSpeed = 0\n"
      "4 screenshot shots/menu one.png\n");
  // Eleven lines less one comment and one blank make nine events. The assert stops the test here
  // on a mismatch, since the checks below index up to 8.
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(events[0].kind, ScriptEvent::Kind::Finger);
  EXPECT_EQ(events[0].line, 3);
  EXPECT_EQ(events[0].finger.kind, FingerEvent::Kind::Down);
  EXPECT_EQ(events[0].finger.fingerId, 2);
  EXPECT_EQ(events[0].finger.position, vec2(100, 200));
  EXPECT_EQ(events[1].finger.kind, FingerEvent::Kind::Move);
  EXPECT_EQ(events[1].finger.position, vec2(110.5f, 200));
  EXPECT_EQ(events[2].finger.tapCount, 2);
  EXPECT_EQ(events[3].finger.kind, FingerEvent::Kind::Up);
  EXPECT_EQ(events[4].finger.kind, FingerEvent::Kind::Cancel);
  EXPECT_EQ(events[5].kind, ScriptEvent::Kind::Tap);
  // The path runs to the end of the line, so spaces inside it are kept.
  EXPECT_EQ(events[5].text, "Canvas/Main Menu/Play");
  EXPECT_EQ(events[6].kind, ScriptEvent::Kind::Key);
  EXPECT_EQ(events[6].text, "hand");
  EXPECT_TRUE(events[6].down);
  EXPECT_EQ(events[7].kind, ScriptEvent::Kind::Set);
  // The spaces around the equals sign belong to neither the path nor the value.
  EXPECT_EQ(events[7].text, "Player/FPSControllerNEW.forwardSpeed");
  EXPECT_EQ(events[7].value, "0");
  EXPECT_EQ(events[8].kind, ScriptEvent::Kind::Screenshot);
  EXPECT_EQ(events[8].text, "shots/menu one.png");
  EXPECT_EQ(events[8].line, 11);
}

// The sort has to be stable: B and D share second 1, A and C second 2, and each pair keeps its
// written order. Otherwise a press and a release at the same time could swap.
TEST(ScriptParse, SameTimeEventsKeepFileOrderAfterSorting) {
  auto events = ScriptInput::parse("2 key A down\n1 key B down\n2 key C down\n1 key D down\n");
  std::vector<std::string> order;
  for (auto& e : events) order.push_back(e.text);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "D", "A", "C"}));
}

TEST(ScriptParse, BadLinesNameTheirLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Each entry breaks one rule. The nan case needs a check of its own, because nan < 0 is false
  // and a test for negative times would let it through.
  const Case cases[] = {
      {"touch down 1 2 3", "expected time as a number"},
      {"-1 key E down", "time must not be negative"},
      {"nan key E down", "expected time as a finite number"},
      {"1 touch down 1 inf 3", "expected x as a finite number"},
      {"1 tuch down 1 2 3", "unknown event 'tuch'"},
      {"1", "missing event"},
      {"1 touch press 1 2 3", "expected down, move, up or cancel"},
      {"1 touch down x 2 3", "expected finger id as a number"},
      {"1 touch down -1 2 3", "finger id must not be negative"},
      {"1 touch down 1 2", "missing y"},
      {"1 touch move 1 2 3 4", "unexpected '4'"},
      {"1 touch down 1 2 3 taps 0", "tap count must be at least 1"},
      {"1 touch down 1 2 3 twice", "expected 'taps N'"},
      {"1 tap", "missing object path"},
      {"1 key E", "missing key state"},
      {"1 key E pressed", "expected down or up"},
      {"1 set Player.speed", "expected PATH=VALUE"},
      {"1 set =3", "missing path"},
      {"1 screenshot", "missing file name"},
  };
  for (const Case& c : cases) {
    std::string text = std::string("# header\n0 key E down\n") + c.line + "\n";
    try {
      ScriptInput::parse(text, "moves.txt");
      // Reached when parse() accepts the line; without it such a case would pass unnoticed.
      ADD_FAILURE() << "no error for: " << c.line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line, 3) << c.line;
      EXPECT_THAT(e.what(), HasSubstr("moves.txt line 3: ")) << c.line;
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.line;
    }
  }
}

// Repeats a piece of several characters, such as an escape, which std::string's count constructor
// can't do. Zero times gives an empty string.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(ScriptParse, MessagesQuoteAShortEscapedExcerptOfTheLine) {
  struct Case {
    std::string line;
    std::string quoted;  // what the message quotes, quotes included
  };
  const std::string longWord(200, 'w');
  // An excerpt is at most 60 characters, counted after escaping. The 200-letter word keeps 57
  // letters plus three dots. Thirty \x01 bytes escape to 120 characters; 57 leaves room for 14
  // whole escapes of 4, so 56 and the dots make 59 and no escape is cut in half.
  const Case cases[] = {
      {"1 " + longWord, "'" + std::string(57, 'w') + "...'"},
      {"1 " + std::string(60, 'z'), "'" + std::string(60, 'z') + "'"},  // exactly the limit: whole
      {"\x1b[2Jboom key E down", "'\\x1b[2Jboom'"},
      {"1 key E \x07\x7f\xc3\xa9", "'\\x07\\x7f\\xc3\\xa9'"},
      {"1 touch move 1 2 3 a\tb\\c", "'a\\tb\\\\c'"},
      {"1 key E down " + std::string(30, '\x01'), "'" + repeat("\\x01", 14) + "...'"},  // cut between escapes
  };
  for (const Case& c : cases) {
    try {
      ScriptInput::parse(c.line, "moves.txt");
      ADD_FAILURE() << "no error for: " << c.line;
    } catch (const ScriptError& e) {
      const std::string message = e.what();
      EXPECT_THAT(message, HasSubstr(c.quoted)) << c.line;
      EXPECT_LE(c.quoted.size(), 62u) << "60 characters and the quotes";
      // Both bounds are needed for bytes from 0x80 up: they are negative where char is signed and
      // fail the first, and where it is unsigned they fail the second.
      for (char ch : message) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "a raw byte in: " << message;
    }
  }
}

TEST(ScriptParse, FilesThatAreNotScriptsAreScriptErrors) {
  // The process id keeps test processes running at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("lockedhouse-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The literal is split after \x7f because the E that follows is a hex digit and would be read as
  // part of the escape.
  static constexpr char kBinary[] =
      "0 key E down\n\x7f"
      "ELF\0\0 secret";
  // The explicit length keeps the embedded zero bytes, where a plain C string would stop at the
  // first, and drops just the terminator. The temporary stream closes at the end of the statement,
  // so the bytes are written before the file is read.
  std::ofstream(folder / "binary.dat", std::ios::binary) << std::string(kBinary, sizeof kBinary - 1);
  struct Case {
    std::filesystem::path file;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"/nonexistent/input.txt", 0, "cannot open the file"},
      {folder, 0, "is a folder, not an input script"},
      {folder / "binary.dat", 2, "not a text file"},
  };
  for (const Case& c : cases) {
    try {
      ScriptInput::fromFile(c.file);
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line, c.line) << c.file;
      EXPECT_THAT(e.what(), HasSubstr(c.file.string())) << c.file;
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.file;
      // The message must not spill the contents of a file that turned out not to be a script.
      EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("secret"))) << c.file;
    }
  }
  std::filesystem::remove_all(folder);
}

// Parses the text and hands the script to the input system, which takes over the unique_ptr;
// script is a non-owning pointer for setting handlers and asking about progress.
struct ScriptedWorld : InputWorld {
  ScriptInput* script = nullptr;
  explicit ScriptedWorld(std::string_view text) {
    script = input->addSource(std::make_unique<ScriptInput>(ScriptInput::parse(text)));
  }
};

TEST(ScriptInput, EventsApplyAtTheFirstFrameThatReachesTheirTime) {
  // Frames are 1/60 s: 0.05 s is reached in frame 3, 0.06 s in frame 4.
  ScriptedWorld w("0.05 touch down 0 10 10\n0.06 touch move 0 40 10\n");
  w.frame(2);
  EXPECT_EQ(w.input->touchCount(), 0);
  w.frame();
  ASSERT_EQ(w.input->touchCount(), 1);
  EXPECT_EQ(w.input->getTouch(0).phase, TouchPhase::Began);
  w.frame();
  EXPECT_EQ(w.input->getTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(w.script->finished());
}

TEST(ScriptInput, TouchPhasesAndTapCountsFromAScript) {
  ScriptedWorld w(
      "0.00 touch down 1 300 300\n"
      "0.02 touch move 1 330 300\n"
      "0.10 touch up 1 330 300\n"
      "0.20 touch down 1 335 305\n"
      "0.25 touch up 1 335 305\n"
      "0.30 touch down 4 900 100 taps 3\n");
  // Records finger 1 once per frame. Its first touch lands in frame 1, moves in frame 2, rests in
  // frames 3 to 5 and lifts in frame 6, hence at least three Stationary entries.
  std::vector<std::pair<TouchPhase, int>> seen;
  for (int i = 0; i < 24; ++i) {
    w.frame();
    if (const Touch* t = w.touch(1)) seen.push_back({t->phase, t->tapCount});
  }
  auto count = [&](TouchPhase p, int taps) { return std::count(seen.begin(), seen.end(), std::make_pair(p, taps)); };
  EXPECT_EQ(seen.front(), std::make_pair(TouchPhase::Began, 1));
  EXPECT_EQ(count(TouchPhase::Moved, 1), 1);
  EXPECT_GE(count(TouchPhase::Stationary, 1), 3);
  EXPECT_EQ(count(TouchPhase::Ended, 1), 1);
  EXPECT_EQ(count(TouchPhase::Began, 2), 1);  // the second landing is a double tap
  EXPECT_EQ(count(TouchPhase::Ended, 2), 1);
  ASSERT_NE(w.touch(4), nullptr);
  // The count comes from "taps 3" in the script; finger 4 has no earlier landings to add up. It is
  // still present after 24 frames because nothing lifts it.
  EXPECT_EQ(w.touch(4)->tapCount, 3);
}

TEST(ScriptInput, SetAndScreenshotLinesGoToTheirHandlers) {
  ScriptedWorld w("0 set A/B.c=1\n0.1 screenshot out.png\n");
  std::vector<std::string> calls;
  // Handlers must be in place before the first frame, because the event at time 0 is already due
  // in it.
  w.script->onSet([&](const std::string& path, const std::string& value) { calls.push_back(path + "=" + value); });
  w.script->onScreenshot([&](const std::string& file) { calls.push_back("shot " + file); });
  w.frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"A/B.c=1"}));
  // Frames 2 to 7 pass 0.1 s, which is reached in frame 6. The set line must not be applied a
  // second time.
  w.frame(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"A/B.c=1", "shot out.png"}));
}

TEST(ScriptInput, HandlerFailuresAndMissingHandlersAreScriptErrors) {
  {
    ScriptedWorld w("0 screenshot a.png\n");
    EXPECT_THROW(w.frame(), ScriptError);
  }
  ScriptedWorld w("\n0 set Nope.x=1\n");
  // An ordinary exception from a handler is turned into a ScriptError that adds the line and keeps
  // the original text.
  w.script->onSet([](const std::string& path, const std::string&) { throw std::runtime_error("no object " + path); });
  try {
    w.frame();
    FAIL() << "expected a ScriptError";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line, 2);
    EXPECT_THAT(e.what(), HasSubstr("no object Nope.x"));
  }
}

TEST(ScriptInput, TapWithoutAWidgetLayerIsAScriptError) {
  ScriptedWorld w("0 tap Canvas/Play\n");
  // The line parses, so the constructor succeeds; it fails when applied, because this world has
  // nothing that can turn the path into a point.
  EXPECT_THROW(w.frame(), ScriptError);
}

TEST(ScriptInput, KeysReachTheSnapshot) {
  ScriptedWorld w("0 key drop down\n0.1 key drop up\n");
  w.frame();
  EXPECT_TRUE(w.input->keyPressed("drop"));
  w.frame(5);  // 0.1 s is reached in frame 6
  EXPECT_TRUE(w.input->keyReleased("drop"));
}

}  // namespace
}  // namespace engine
