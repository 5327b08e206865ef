#include "engine/io/json_file.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/io/scene_file.h"

namespace engine {

using nlohmann::json;

namespace {

std::string lineColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// Offset of the first bracket that opens level kMaxJsonDepth + 1, or npos. Brackets inside
// strings do not count; malformed text is left for the parser to report.
std::size_t tooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// The library's own tree builder, keeping where an error happened (a number out of range comes
// as out_of_range, which carries no position of its own) and the JSON pointer of the value
// being read then.
class PositionedParser : public nlohmann::detail::json_sax_dom_parser<json> {
  using Base = nlohmann::detail::json_sax_dom_parser<json>;

 public:
  explicit PositionedParser(json& result) : Base(result, false) {}

  bool null() { return value() && Base::null(); }
  bool boolean(bool v) { return value() && Base::boolean(v); }
  bool number_integer(json::number_integer_t v) { return value() && Base::number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return value() && Base::number_unsigned(v); }
  bool number_float(json::number_float_t v, const std::string& s) { return value() && Base::number_float(v, s); }
  bool string(std::string& v) { return value() && Base::string(v); }
  bool binary(json::binary_t& v) { return value() && Base::binary(v); }
  bool start_object(std::size_t n) { return open(false) && Base::start_object(n); }
  bool start_array(std::size_t n) { return open(true) && Base::start_array(n); }
  bool key(std::string& k) {
    frames_.back().key = k;
    return Base::key(k);
  }
  bool end_object() {
    frames_.pop_back();
    return Base::end_object();
  }
  bool end_array() {
    frames_.pop_back();
    return Base::end_array();
  }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& e) {
    errorAt = position;
    message = e.what();
    numberOutOfRange = e.id == 406;
    return false;
  }

  // Where the value being read goes: the last key of an object, the next index of a list
  // (in the lists around it, the element that is open).
  std::string pointer() const {
    std::string out;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      bool open = i + 1 < frames_.size();
      out += "/" + (f.isArray ? std::to_string(open ? f.count - 1 : f.count) : f.key);
    }
    return out.empty() ? "/" : out;
  }

  std::size_t errorAt = 0;
  std::string message;
  bool numberOutOfRange = false;

 private:
  struct Frame {
    bool isArray;
    std::size_t count = 0;  // elements of a list read so far
    std::string key;
  };
  bool value() {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().count;
    return true;
  }
  bool open(bool isArray) {
    if (!frames_.empty() && frames_.back().isArray) ++frames_.back().count;
    frames_.push_back({isArray, 0, {}});
    return true;
  }
  std::vector<Frame> frames_;
};

}  // namespace

json parseJsonText(std::string_view text, const std::string& sourceName) {
  if (std::size_t at = tooDeepAt(text); at != std::string_view::npos)
    throw SceneFileError(sourceName + ":" + lineColumn(text, at) + ": JSON nested deeper than " +
                         std::to_string(kMaxJsonDepth) + " levels");
  json result;
  PositionedParser parser(result);
  if (!json::sax_parse(text, &parser)) {
    // The position counts the character that failed; the column is that character's.
    std::size_t at = parser.errorAt > 0 ? parser.errorAt - 1 : 0;
    throw SceneFileError(sourceName + ":" + lineColumn(text, at) + " (at " + parser.pointer() + ")" +
                         (parser.numberOutOfRange ? ": number out of range: " : ": malformed JSON: ") + parser.message);
  }
  return result;
}

json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneFileError(file.string() + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return parseJsonText(buffer.str(), file.string());
}

}  // namespace engine
