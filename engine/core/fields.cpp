/*
 * Turns JSON into checked C++ values and reads or writes a component's fields by name. The by-name
 * helpers hand a small visitor to the component's fields(), which calls visitField() for the
 * listed fields; the visitor then goes through FieldAccess to the codec of the field's type.
 * Codecs check their input with the json functions here, which throw FieldError quoting the bad
 * value. Object paths go to the FieldContext passed along, which decides how and when they
 * resolve.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace engine {

std::string jsonKind(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a number";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

namespace {

// Collects printed JSON and stops the printer once there is more than an excerpt's worth:
// dump() of a large value would build all of it first.
class ExcerptOutput final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  struct Full {};
  explicit ExcerptOutput(std::string& out) : out_(out) {}
  void write_character(char c) override { add(&c, 1); }
  void write_characters(const char* s, std::size_t n) override { add(s, n); }

 private:
  void add(const char* s, std::size_t n) {
    // Keeps at most one byte past the limit, which tells a value that is too long from one of
    // exactly 80. With 78 bytes held, 3 more are taken. The inner min keeps the unsigned
    // subtraction from wrapping.
    out_.append(s, std::min(n, kExcerptLength + 1 - std::min(out_.size(), kExcerptLength + 1)));
    if (out_.size() > kExcerptLength) throw Full{};
  }
  std::string& out_;
};

}  // namespace

std::string jsonExcerpt(const json& j) {
  std::string out;
  try {
    // Bad UTF-8 in a string is shown replaced rather than thrown over: this is a message.
    nlohmann::detail::serializer<json> printer(std::make_shared<ExcerptOutput>(out), ' ',
                                               nlohmann::detail::error_handler_t::replace);
    // Compact, with non-ASCII text left as UTF-8, so the cut below has to look for character
    // boundaries.
    printer.dump(j, false, false, 0);
    return out;
  } catch (const ExcerptOutput::Full&) {
    // Full is thrown with 81 bytes held, so out[80] can be read. If it is a continuation byte, its
    // character began earlier and is dropped whole: a two-byte character at 79 and 80 leaves 79
    // bytes.
    std::size_t cut = kExcerptLength;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    out.resize(cut);
    return out + "\u2026";
  }
}

void fieldTypeError(const std::string& expected, const json& got) {
  throw FieldError("expected " + expected + ", got " + jsonKind(got) + " " + jsonExcerpt(got));
}

float jsonFloat(const json& j) {
  if (!j.is_number()) fieldTypeError("a number", j);
  double d = j.get<double>();
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(std::fabs(d) <= double(std::numeric_limits<float>::max())))
    throw FieldError("the number " + jsonExcerpt(j) + " is out of range (a float reaches about ±3.4e38)");
  return static_cast<float>(d);
}

int jsonInt(const json& j) {
  // A number stored as floating point, such as 2.0, is refused even though its value is whole.
  if (!j.is_number_integer()) fieldTypeError("an integer", j);
  // Signed and unsigned values are compared in their own width, before get<int>() narrows them
  // unchecked. 3000000000 is held as unsigned and fails against 2147483647.
  bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                                     : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                           j.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits)
    throw FieldError("the integer " + jsonExcerpt(j) + " is out of range (" +
                     std::to_string(std::numeric_limits<int>::min()) + ".." +
                     std::to_string(std::numeric_limits<int>::max()) + ")");
  return j.get<int>();
}

std::vector<float> jsonFloats(const json& j, std::size_t minCount, std::size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    std::string count =
        minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount);
    fieldTypeError(std::string("a ") + what + " of " + count + " numbers", j);
  }
  std::vector<float> out;
  for (auto& e : j) {
    // Tested here as well as in jsonFloat() so that the message shows the whole list and what it
    // was for. A number out of range is still reported alone.
    if (!e.is_number()) fieldTypeError(std::string("a ") + what + " of numbers", j);
    out.push_back(jsonFloat(e));
  }
  return out;
}

bool jsonNestsDeeperThan(const json& j, int levels) {
  if (!j.is_structured()) return false;
  // One level is spent per list or object, empty ones included, which also bounds the recursion.
  // For [[1]], levels 1 reaches the inner list with 0 left and gives true; levels 2 gives false.
  if (levels == 0) return true;
  for (const json& e : j)
    if (jsonNestsDeeperThan(e, levels - 1)) return true;
  return false;
}

// Expects two hex digits at `at`; the caller has checked them, since stoi would throw its own
// exception type rather than a FieldError.
static float hexByte(const std::string& s, std::size_t at) {
  return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
}

void FieldCodec<Color>::fromJson(const json& j, Color& c, FieldContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // The length is tested before s[0] is read, and the digit search starts after the '#'.
    // "#ff8000" passes and gives 1, about 0.502, 0 and alpha 1.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) fieldTypeError("a colour \"#rrggbb\" or \"#rrggbbaa\"", j);
    c = {hexByte(s, 1), hexByte(s, 3), hexByte(s, 5), s.size() == 9 ? hexByte(s, 7) : 1.0f};
    return;
  }
  auto f = jsonFloats(j, 3, 4, "colour");
  c = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

std::string objectPathOf(const Object* o) { return o ? o->path() : std::string(); }
std::string componentPathOf(const Component* c) { return c ? c->object().path() : std::string(); }
Object* ownerOf(Component* c) { return c ? &c->object() : nullptr; }

namespace {

class Collect final : public Fields {
 public:
  void visitField(const char* name, FieldAccess& a) override { out[name] = a.get(); }
  // Starts as an object so that a component listing no fields gives {} rather than null.
  json out = json::object();
};

class Names final : public Fields {
 public:
  void visitField(const char* name, FieldAccess&) override { out.emplace_back(name); }
  std::vector<std::string> out;
};

class Getter final : public Fields {
 public:
  explicit Getter(const std::string& n) : name(n) {}
  void visitField(const char* n, FieldAccess& a) override {
    // The walk over the fields cannot be stopped early, so `found` makes the first match win and
    // later ones pass by.
    if (!found && name == n) {
      value = a.get();
      found = true;
    }
  }
  const std::string& name;
  json value;
  bool found = false;
};

class Setter final : public Fields {
 public:
  Setter(const std::string& n, const json& v, FieldContext& c) : name(n), value(v), ctx(c) {}
  void visitField(const char* n, FieldAccess& a) override {
    if (!found && name == n) {
      found = true;
      a.set(value, ctx);
    }
  }
  // The name, value and context are borrowed, so a Setter must not outlive the setField() call
  // that made it.
  const std::string& name;
  const json& value;
  FieldContext& ctx;
  bool found = false;
};

}  // namespace

json fieldsToJson(Component& c) {
  Collect collect;
  c.fields(collect);
  return collect.out;
}

json getField(Component& c, const std::string& field) {
  Getter g(field);
  c.fields(g);
  if (!g.found) throw NoSuchField(c.typeName(), field);
  return g.value;
}

void setField(Component& c, const std::string& field, const json& value, FieldContext& ctx) {
  Setter s(field, value, ctx);
  // A value the codec refuses throws from inside this walk, so NoSuchField below means only that
  // no name matched.
  c.fields(s);
  if (!s.found) throw NoSuchField(c.typeName(), field);
}

std::vector<std::string> fieldNames(Component& c) {
  Names n;
  c.fields(n);
  return n.out;
}

// Null references do not get here: the codecs clear those themselves without asking for a path.
void NoReferences::resolveObject(const std::string& path, std::function<void(Object*)>) {
  throw FieldError(where_ + " cannot refer to objects ('" + path + "')");
}

void ImmediateReferences::resolveObject(const std::string& path, std::function<void(Object*)> assign) {
  bool ambiguous = false;
  Object* o = scene_.findPath(path, &ambiguous);
  if (!o) throw FieldError(ambiguous ? "'" + path + "' names more than one object" : "no object '" + path + "'");
  // Runs before returning, so the reference is already set when setField() returns, and an error
  // thrown by `assign`, such as a missing component, reaches its caller.
  assign(o);
}

std::string numberedName(std::string_view base, std::size_t index, Numbering numbering) {
  std::string name(base);
  // The index counts from 0 but the names from 1: for base OP1, index 1 gives OP12 here and OP1_2
  // in the other style.
  if (numbering == Numbering::FromOne) return name + std::to_string(index + 1);
  return index == 0 ? name : name + "_" + std::to_string(index + 1);
}

std::vector<std::string> numberedNames(std::string_view base, std::size_t count, Numbering numbering) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) names.push_back(numberedName(base, i, numbering));
  return names;
}

}  // namespace engine
