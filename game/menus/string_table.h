#pragma once
// The game's string table: one entry a line, "key=Chinese=English". Further "=" fields are
// dropped, so a text cannot hold "=" or a line feed. A broken line (fewer than three fields, an
// empty key, a repeated key, an empty line) is left out and named in `problems`; the lines
// around it still load, so one bad entry costs one text, not the whole interface.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StringTable {
  std::map<std::string, std::string, std::less<>> zh;
  std::map<std::string, std::string, std::less<>> en;
  std::vector<std::string> problems;  // one line per broken entry: "line N: why"
};

// A carriage return before a line feed is dropped: a table saved with Windows line ends would
// otherwise put an undrawable character at the end of every English text. One line feed after
// the last entry is accepted.
StringTable parseStringTable(std::string_view text);

}  // namespace game
