#pragma once
// Headless input from a script: one event per line,
//
//   TIME touch down|move|up ID X Y [taps N]   a finger (pixels, bottom-left origin)
//   TIME touch cancel ID                      the finger is lost (Canceled)
//   TIME tap OBJECT_PATH                      a finger lands on that widget, lifts next frame
//   TIME key NAME down|up                     a key by name ("E", "hand", "Delete")
//   TIME set PATH=VALUE                       handed to the set handler (the runner's probe)
//   TIME screenshot FILE                      handed to the screenshot handler
//
// TIME is real seconds from the start of the run; an event is applied at the start of the first
// frame whose real time has reached it, events of one frame in file order. A line whose first
// non-blank character is '#' is a comment; blank lines are skipped. Anything else is an error
// naming the line, quoting at most 60 characters of it with control and non-ASCII bytes escaped
// (a README or a binary given by mistake must not pour onto the terminal); a folder, or a file
// with NUL bytes, is refused as a whole. Object paths, set lines and file names run to the end
// of the line, so they may hold spaces.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/finger_event.h"
#include "engine/input/input_source.h"

namespace engine {

// A bad script line, or an event that cannot be carried out (a tap on a missing widget).
// `line` is 1-based; 0 when the error is not about a line (the file cannot be read).
struct ScriptError : std::runtime_error {
  ScriptError(const std::string& where, int line, const std::string& what);
  int line;
};

struct ScriptEvent {
  enum class Kind { Finger, Tap, Key, Set, Screenshot };
  double time = 0;
  int line = 0;
  Kind kind = Kind::Finger;
  FingerEvent finger;  // Finger
  std::string text;    // Tap: object path; Key: key name; Set: path; Screenshot: file
  std::string value;   // Set: the value
  bool down = false;   // Key
};

class ScriptInput final : public InputSource {
 public:
  using SetHandler = std::function<void(const std::string& path, const std::string& value)>;
  using ScreenshotHandler = std::function<void(const std::string& file)>;

  // Throws ScriptError; `name` is used in its messages.
  static std::vector<ScriptEvent> parse(std::string_view text, const std::string& name = "input script");
  static std::unique_ptr<ScriptInput> fromFile(const std::filesystem::path& path);

  explicit ScriptInput(std::vector<ScriptEvent> events, std::string name = "input script");

  // The runner installs these; a set or screenshot line with no handler is a ScriptError. An
  // exception from a handler comes back as a ScriptError naming the line.
  void onSet(SetHandler handler) { onSet_ = std::move(handler); }
  void onScreenshot(ScreenshotHandler handler) { onScreenshot_ = std::move(handler); }

  bool finished() const { return next_ >= events_.size(); }
  double lastEventTime() const { return events_.empty() ? 0.0 : events_.back().time; }
  const std::vector<ScriptEvent>& events() const { return events_; }

  void poll(World& world, InputSystem& input) override;

 private:
  void apply(const ScriptEvent& e, World& world, InputSystem& input);

  std::vector<ScriptEvent> events_;
  std::string name_;
  std::size_t next_ = 0;
  SetHandler onSet_;
  ScreenshotHandler onScreenshot_;
};

}  // namespace engine
