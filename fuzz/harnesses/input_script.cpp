// Input scripts: any text either parses or ends in ScriptError. What parses comes out in time
// order, events of one time in file order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/script_input.h"
#include "fuzz/support/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto events = engine::ScriptInput::parse(text, "fuzz.script");
    for (std::size_t i = 0; i < events.size(); ++i) {
      LH_FUZZ_CHECK(events[i].time >= 0, "an event time is negative or not a number");
      if (i == 0) continue;
      const auto& a = events[i - 1];
      const auto& b = events[i];
      LH_FUZZ_CHECK(a.time < b.time || (a.time == b.time && a.line < b.line), "events out of order");
    }
    engine::ScriptInput input(std::move(events), "fuzz.script");
    LH_FUZZ_CHECK(input.finished() == input.events().empty(), "a fresh script is finished only when empty");
  } catch (const engine::ScriptError& e) {
    fuzzing::noteRefused(e);  // a bad line: the error names it, which is all a script author needs.
  }
  return 0;
}
