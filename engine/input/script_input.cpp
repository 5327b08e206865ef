/*
 * Turns script text into a list of events sorted by time and plays it into the input system frame
 * by frame. Parsing is strict and happens up front: parse cuts the text into lines, a LineParser
 * eats each line word by word, and the first mistake throws ScriptError, so no event of a bad
 * script runs. Playback then only moves forward: poll advances next_ over the sorted list, and
 * apply turns each due event into calls on the input system or on an installed handler. The
 * handlers must therefore be installed before the first poll that reaches a line needing them.
 */
#include "engine/input/script_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {

namespace {

// The result is a view into the caller's buffer, empty for a blank line. '\r' counts as blank so
// that lines ending in "\r\n" parse like those ending in '\n'.
std::string_view trim(std::string_view s) {
  auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// What a message may quote of a line: a file that is not a script (a binary, a README) must not
// pour onto the terminal. At most kExcerptChars characters, anything but printable ASCII escaped.
constexpr std::size_t kExcerptChars = 60;

// Stops reading as soon as the output passes the limit, so a huge line costs no more than a short
// one. Sixty plain letters come back whole; with sixty-one the result is the first 57 and "...",
// again 60 characters.
std::string excerpt(std::string_view text) {
  constexpr std::string_view kCut = "...";
  std::string out;
  std::size_t fitsWithCut = 0;  // length of `out` at the last place a cut would still fit
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up would be negative and index kHex out of range.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == '\\')
      out += "\\\\";
    else if (byte == '\t')
      out += "\\t";
    else if (byte < 0x20 || byte >= 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
    } else
      out += ch;
    // Recorded only after a whole character or escape has been added, so the cut never splits an
    // escape such as \x1b in the middle.
    if (out.size() <= kExcerptChars - kCut.size()) fitsWithCut = out.size();
    if (out.size() > kExcerptChars) return out.substr(0, fitsWithCut) + std::string(kCut);
  }
  return out;
}

std::string quotedExcerpt(std::string_view text) { return "'" + excerpt(text) + "'"; }

// Splits off the next whitespace-separated word of `rest`.
std::string_view nextWord(std::string_view& rest) {
  // For "a b" this returns "a" and leaves " b". With nothing left it returns an empty word, which
  // LineParser::word reports as missing.
  rest = trim(rest);
  auto end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  return word;
}

// A cursor over one line: each call takes text off the front of rest_ or throws with the script's
// name and line number. It keeps a reference and a view, so the name and the text must outlive it.
class LineParser {
 public:
  LineParser(const std::string& name, int line, std::string_view rest) : name_(name), line_(line), rest_(rest) {}

  [[noreturn]] void fail(const std::string& what) const { throw ScriptError(name_, line_, what); }

  std::string_view word(const char* what) {
    std::string_view w = nextWord(rest_);
    if (w.empty()) fail(std::string("missing ") + what);
    return w;
  }
  template <class T>
  T number(const char* what) {
    std::string_view w = word(what);
    T value{};
    // from_chars ignores the locale and accepts no leading '+'. Requiring `end` to reach the end
    // of the word rejects "12px", and a value too large for T comes back in ec.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || end != w.data() + w.size())
      fail(std::string("expected ") + what + " as a number, got " + quotedExcerpt(w));
    // from_chars reads "nan" and "inf": a time never reached, a finger nowhere.
    if constexpr (std::is_floating_point_v<T>)
      if (!std::isfinite(value)) fail(std::string("expected ") + what + " as a finite number, got " + quotedExcerpt(w));
    return value;
  }
  // Everything left on the line (paths and file names may hold spaces).
  std::string_view remainder(const char* what) {
    std::string_view r = trim(rest_);
    if (r.empty()) fail(std::string("missing ") + what);
    rest_ = {};
    return r;
  }
  bool atEnd() const { return trim(rest_).empty(); }
  void expectEnd() const {
    if (!atEnd()) fail("unexpected " + quotedExcerpt(trim(rest_)) + " at the end of the line");
  }

 private:
  const std::string& name_;
  int line_;
  std::string_view rest_;
};

FingerEvent parseTouch(LineParser& p) {
  std::string_view action = p.word("touch action (down, move, up or cancel)");
  int id = p.number<int>("finger id");
  if (id < 0) p.fail("finger id must not be negative");
  // A cancel carries no position, so it returns before the coordinates are read; anything after
  // the id is an error.
  if (action == "cancel") {
    p.expectEnd();
    return FingerEvent::cancel(id);
  }
  FingerEvent e;
  if (action == "down")
    e.kind = FingerEvent::Kind::Down;
  else if (action == "move")
    e.kind = FingerEvent::Kind::Move;
  else if (action == "up")
    e.kind = FingerEvent::Kind::Up;
  else
    p.fail("expected down, move, up or cancel after 'touch', got " + quotedExcerpt(action));
  e.fingerId = id;
  e.position.x = p.number<float>("x");
  e.position.y = p.number<float>("y");
  // Only a landing may state its tap count. After a move or an up, "taps 2" is left over and
  // expectEnd rejects it.
  if (e.kind == FingerEvent::Kind::Down && !p.atEnd()) {
    if (p.word("taps") != "taps") p.fail("expected 'taps N' after the position");
    e.tapCount = p.number<int>("tap count");
    if (e.tapCount < 1) p.fail("tap count must be at least 1");
  }
  p.expectEnd();
  return e;
}

// The time and the event word come first on every line; the event word then decides how the rest
// is read. Assigning the views to the event's strings copies them, so the event does not depend on
// the script text.
ScriptEvent parseLine(const std::string& name, int lineNo, std::string_view line) {
  LineParser p(name, lineNo, line);
  ScriptEvent e;
  e.line = lineNo;
  e.time = p.number<double>("time");
  if (e.time < 0) p.fail("time must not be negative");
  std::string_view kind = p.word("event");
  if (kind == "touch") {
    e.kind = ScriptEvent::Kind::Finger;
    e.finger = parseTouch(p);
  } else if (kind == "tap") {
    e.kind = ScriptEvent::Kind::Tap;
    e.text = p.remainder("object path");
  } else if (kind == "key") {
    e.kind = ScriptEvent::Kind::Key;
    e.text = p.word("key name");
    std::string_view state = p.word("key state (down or up)");
    if (state != "down" && state != "up") p.fail("expected down or up after the key name, got " + quotedExcerpt(state));
    e.down = state == "down";
    p.expectEnd();
  } else if (kind == "set") {
    e.kind = ScriptEvent::Kind::Set;
    std::string_view assignment = p.remainder("PATH=VALUE");
    // The first '=' splits the line, so a value may hold more of them: "a.b = x=1" gives the path
    // "a.b" and the value "x=1". An empty value is accepted, an empty path is not.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos) p.fail("expected PATH=VALUE after 'set'");
    e.text = trim(assignment.substr(0, eq));
    e.value = trim(assignment.substr(eq + 1));
    if (e.text.empty()) p.fail("missing path before '='");
  } else if (kind == "screenshot") {
    e.kind = ScriptEvent::Kind::Screenshot;
    e.text = p.remainder("file name");
  } else {
    p.fail("unknown event " + quotedExcerpt(kind) + " (expected touch, tap, key, set or screenshot)");
  }
  return e;
}

}  // namespace

ScriptError::ScriptError(const std::string& where, int lineNo, const std::string& what)
    : std::runtime_error(where + (lineNo > 0 ? " line " + std::to_string(lineNo) : std::string()) + ": " + what),
      line(lineNo) {}

std::vector<ScriptEvent> ScriptInput::parse(std::string_view text, const std::string& name) {
  std::vector<ScriptEvent> events;
  int lineNo = 0;
  // `<=` lets an empty text or a final newline yield one last blank line, which is skipped.
  // Setting pos to end + 1 then passes the size and ends the loop.
  for (std::size_t pos = 0; pos <= text.size(); ++lineNo) {
    std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view body = trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (!body.empty() && body.front() != '#') events.push_back(parseLine(name, lineNo + 1, body));
  }
  // Same-time events keep their file order.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return events;
}

std::unique_ptr<ScriptInput> ScriptInput::fromFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  // The error code keeps is_directory from throwing on a missing path; that case falls through to
  // the open below and gets its message there.
  std::error_code ec;
  // A folder opens like an empty file and would run as a script with no lines.
  if (std::filesystem::is_directory(path, ec)) throw ScriptError(name, 0, "is a folder, not an input script");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(name, 0, "cannot open the file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw ScriptError(name, 0, "cannot read the file");
  const std::string text = buffer.str();
  if (auto nul = text.find('\0'); nul != std::string::npos) {
    const int line = 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(nul), '\n'));
    throw ScriptError(name, line, "not a text file (it holds NUL bytes), so not an input script");
  }
  return std::make_unique<ScriptInput>(parse(text, name), name);
}

// The events are taken as they come. They must already be in time order, as parse returns them,
// because poll stops at the first one that is not yet due.
ScriptInput::ScriptInput(std::vector<ScriptEvent> events, std::string name)
    : events_(std::move(events)), name_(std::move(name)) {}

// A slow frame may take several events at once. The small margin keeps rounding in the summed
// frame time from delaying an event by a frame, and next_ moves on before apply runs, so an event
// that throws is not tried again.
void ScriptInput::poll(World& world, InputSystem& input) {
  // A frame takes the events whose time its real time has reached.
  const double now = world.time().unscaledTime + 1e-9;
  while (next_ < events_.size() && events_[next_].time <= now) apply(events_[next_++], world, input);
}

void ScriptInput::apply(const ScriptEvent& e, World& world, InputSystem& input) {
  // A ScriptError from a handler passes through unchanged, so its message does not get a second
  // name and line prefix. Other standard exceptions are wrapped.
  auto handOver = [&](const auto& handler, const char* what, auto&&... args) {
    if (!handler) throw ScriptError(name_, e.line, std::string("no handler for '") + what + "' lines");
    try {
      handler(args...);
    } catch (const ScriptError&) {
      throw;
    } catch (const std::exception& ex) {
      throw ScriptError(name_, e.line, ex.what());
    }
  };
  switch (e.kind) {
    case ScriptEvent::Kind::Finger:
      input.queueFinger(e.finger);
      input.noteDevice(InputSystem::Device::Touch);
      break;
    case ScriptEvent::Kind::Tap: {
      // The path is resolved when the tap is due, not when the script is parsed, so the widget
      // needs to be on screen only by then.
      auto point = input.tapPoint(world, e.text);
      if (!point) throw ScriptError(name_, e.line, "tap: no visible widget at " + quotedExcerpt(e.text));
      int id = input.freeFingerId();
      input.fingerDown(id, *point);
      input.fingerUp(id, *point);
      input.noteDevice(InputSystem::Device::Touch);
      break;
    }
    case ScriptEvent::Kind::Key:
      input.queueKey(e.text, e.down);
      input.noteDevice(InputSystem::Device::KeyboardMouse);
      break;
    case ScriptEvent::Kind::Set:
      handOver(onSet_, "set", e.text, e.value);
      break;
    case ScriptEvent::Kind::Screenshot:
      handOver(onScreenshot_, "screenshot", e.text);
      break;
  }
}

}  // namespace engine
