/*
 * Turns the text of the string table into one map per language, both with the same keys. The text
 * is cut into lines and each line into fields; a line that fails a check adds a problem and is
 * skipped.
 */
#include "game/menus/string_table.h"

namespace game {

namespace {

// Gives one part more than there are separators, so "a=b=" yields "a", "b" and an empty part,
// which still counts as a field. The parts are views and stay valid only as long as the text does.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

StringTable parseStringTable(std::string_view text) {
  StringTable table;
  // Without this, the final line feed would produce one more, empty line and a false problem.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  if (text.empty()) return table;
  const std::vector<std::string_view> lines = splitAt(text, '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    const std::vector<std::string_view> fields = splitAt(line, '=');
    if (fields.size() < 3) {
      table.problems.push_back(
          where + (line.empty() ? "empty line" : "fewer than three fields in '" + std::string(line) + "'"));
      continue;
    }
    if (fields[0].empty()) {
      table.problems.push_back(where + "empty key");
      continue;
    }
    // The first entry with a key wins. Checking zh is enough, since both maps are filled together.
    if (table.zh.contains(fields[0])) {
      table.problems.push_back(where + "repeated key '" + std::string(fields[0]) + "'");
      continue;
    }
    table.zh.emplace(fields[0], fields[1]);
    table.en.emplace(fields[0], fields[2]);
  }
  return table;
}

}  // namespace game
