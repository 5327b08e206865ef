/*
 * Checks that component members can be listed, read and written by name. A component's fields()
 * passes its members to a Fields visitor; setField, getField, fieldsToJson and fieldNames then
 * work with those names and JSON values. Writes take a reference context, which turns paths into
 * objects of a scene or refuses them. Three local components supply the listings: one with many
 * member types, one with references wired in different ways, one with arrays spread over numbered
 * names. The closing tests check the JSON helpers for error excerpts and number ranges without any
 * component.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

// The plain defaults (false, 3, 1.5, "x", a zero vector) differ from the values the round trip
// writes, so a write that did nothing would fail the comparison there.
class Everything final : public Component {
  COMPONENT_TYPE(Everything)
 public:
  bool flag = false;
  int count = 3;
  float speed = 1.5f;
  std::string label = "x";
  vec3 offset{0.0f};
  Color tint;
  Rect zone;
  Ref<Object> target;
  std::vector<Ref<Object>> waypoints;
  Template spawn;
  SoundName clip;
  // Left out of fields() on purpose of the comparison: the round trip expects the JSON to hold
  // exactly the keys it wrote, so a listed counter would add a key and break it.
  int calls = 0;
  void fields(Fields& f) override {
    f("flag", flag);
    f("count", count);
    f("speed", speed);
    f("label", label);
    f("offset", offset);
    f("tint", tint);
    f("zone", zone);
    f("target", target);
    f("waypoints", waypoints);
    f("spawn", spawn);
    f("clip", clip);
    // A method shares the listing but holds no value, so "ping" can be called by name and yet adds
    // no key to the JSON.
    f.method("ping", [this] { ++calls; });
  }
};

TEST(Fields, EveryFieldTypeRoundTripsThroughJson) {
  TestWorld tw;
  Object* a = tw.create("A");
  // B becomes a child of A, which makes "A/B" a valid path. Both must exist before the fields are
  // set, because this context looks paths up at the moment of the write.
  tw.create("B", a);
  auto* e = tw.add<Everything>("E");
  ImmediateReferences ctx(tw.scene());
  json in = {{"flag", true},
             {"count", 7},
             {"speed", 2.25},
             {"label", "hello"},
             {"offset", {1, 2, 3}},
             {"tint", "#ff000080"},
             {"zone", {1, 2, 3, 4}},
             {"target", "A/B"},
             {"waypoints", {"A", "A/B"}},
             {"spawn", "TempNavObjects"},
             {"clip", "creak1"}};
  for (auto& [k, v] : in.items()) setField(*e, k, v, ctx);
  json out = fieldsToJson(*e);
  // The colour is compared apart because it goes in as hex text and comes out as an array of
  // channels: ff reads back as 1.0, and the alpha 80 is 128 of 255, about 0.502.
  EXPECT_EQ(out["tint"][0], 1.0);
  EXPECT_NEAR(out["tint"][3].get<float>(), 128.0f / 255.0f, 1e-6);
  out.erase("tint");
  in.erase("tint");
  // Equality also covers the references: each object must be written back as the path it was found
  // by, "A/B" and not just "B".
  EXPECT_EQ(out, in);
  // The return value tells whether the name was found. An unknown name gives false without
  // throwing, unlike an unknown field below.
  EXPECT_TRUE(e->callMethod("ping"));
  EXPECT_FALSE(e->callMethod("pong"));
  EXPECT_EQ(e->calls, 1);
}

TEST(Fields, WrongTypesAreRefusedWithTheExpectedKind) {
  TestWorld tw;
  tw.create("A");
  auto* e = tw.add<Everything>("E");
  ImmediateReferences ctx(tw.scene());
  // A row pairs a value of the wrong kind with a fragment its message must contain. In the
  // waypoints row "A" does resolve, so the error has to name the second entry, which counts as
  // element 1 from zero.
  struct Bad {
    const char* field;
    json value;
    const char* says;
  };
  for (const Bad& b :
       {Bad{"flag", 1, "true or false"}, Bad{"count", 1.5, "an integer"}, Bad{"speed", "fast", "a number"},
        Bad{"offset", json::array({1, 2}), "vector of 3"}, Bad{"tint", "#12", "colour"},
        Bad{"target", 5, "object path"}, Bad{"waypoints", json::array({"A", 3}), "element 1"}}) {
    try {
      setField(*e, b.field, b.value, ctx);
      ADD_FAILURE() << b.field << " accepted " << b.value.dump();
    } catch (const FieldError& err) {
      EXPECT_NE(std::string(err.what()).find(b.says), std::string::npos) << b.field << ": " << err.what();
    }
  }
  EXPECT_EQ(e->count, 3) << "a refused value changes nothing";
  EXPECT_THROW(getField(*e, "nope"), NoSuchField);
  // Caught by hand rather than with EXPECT_THROW, because the test also reads the component and
  // field names the exception carries.
  try {
    setField(*e, "nope", 1, ctx);
    ADD_FAILURE() << "set a field that is not listed";
  } catch (const NoSuchField& err) {
    EXPECT_EQ(err.component, e->typeName());
    EXPECT_EQ(err.field, "nope");
  }
}

// What the content check sees of each field: whether it is a reference, whether it points at
// nothing, and who is to set it.
class Wired final : public Component {
  COMPONENT_TYPE(Wired)
 public:
  int count = 0;
  Ref<Object> target;
  Ref<Wired> peer;
  Template spawn;
  std::vector<Ref<Object>> waypoints;
  Ref<Object> hint;
  Ref<Object> camera;
  void fields(Fields& f) override {
    f("count", count);
    f("target", target);
    f("peer", peer);
    f("spawn", spawn);
    f("waypoints", waypoints);
    // The call used for listing decides the wiring: a plain f() reports Scene, even for the int,
    // while these two report Optional and FoundAtStart.
    f.optional("hint", hint);
    f.foundAtStart("camera", camera);
  }
};

// The defaulted comparison lets a test match a whole map of these against an expected one in a
// single EXPECT_EQ.
struct Seen {
  bool reference, unset;
  FieldWiring wiring;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// Hands a throwaway visitor to fields() and notes three answers per name. The map is a snapshot
// sorted by name, so it must be taken again after a member changes, and it says nothing about
// listing order.
std::map<std::string, Seen> seen(Component& c) {
  struct Visitor final : Fields {
    std::map<std::string, Seen> out;
    void visitField(const char* name, FieldAccess& a) override {
      out[name] = {a.isReference(), a.isUnset(), a.wiring()};
    }
  } v;
  c.fields(v);
  return v.out;
}

TEST(Fields, ReferencesTellWhetherTheyAreSetAndWhoSetsThem) {
  TestWorld tw;
  Object* a = tw.create("A");
  auto* w = tw.add<Wired>("W");
  using W = FieldWiring;
  // A plain int is not a reference and so is not unset either, even at 0. A Template does count as
  // a reference.
  EXPECT_EQ(seen(*w), (std::map<std::string, Seen>{{"count", {false, false, W::Scene}},
                                                   {"target", {true, true, W::Scene}},
                                                   {"peer", {true, true, W::Scene}},
                                                   {"spawn", {true, true, W::Scene}},
                                                   {"waypoints", {true, false, W::Scene}},  // empty: nothing missing
                                                   {"hint", {true, true, W::Optional}},
                                                   {"camera", {true, true, W::FoundAtStart}}}));
  w->target = a;
  w->peer = w;
  w->spawn = Template{"marker"};
  w->waypoints = {a, nullptr};
  auto now = seen(*w);
  EXPECT_FALSE(now["target"].unset);
  EXPECT_FALSE(now["peer"].unset);
  EXPECT_FALSE(now["spawn"].unset);
  EXPECT_TRUE(now["waypoints"].unset) << "one element points at nothing";
  // Destruction waits for the end of the frame, so one frame has to run before the handle reads as
  // unset.
  tw.scene().destroy(a);
  tw.frames(1);
  EXPECT_TRUE(seen(*w)["target"].unset) << "a destroyed target is as good as none";
}

// Families kept as arrays but known to scenes by numbered names, and names typed once.
class Families final : public Component {
  COMPONENT_TYPE(Families)
 public:
  std::array<int, 4> startPos{};
  std::array<int, 7> layout{};  // room for seven, five listed
  int ticks = 0;
  void tick() { ++ticks; }
  void fields(Fields& f) override {
    // Names count from 1 while the array counts from 0, so "StartPos3" writes startPos[2].
    numberedFields<"StartPos">(f, startPos);
    // BareFirst leaves the number off the first name: "OP2" is layout[0], "OP2_2" is layout[1] and
    // "OP2_5" is layout[4]. The 5 stops the listing there, so the last two elements have no name.
    numberedFields<"OP2", Numbering::BareFirst>(f, layout, 5);
    // The macros take the name from the member itself. The field shows up as "ticks" in the name
    // list; the method can be called as "tick" but is not among the field names.
    LH_FIELD(f, ticks);
    LH_METHOD(f, tick);
  }
};

TEST(Fields, NumberedFamiliesAreListedUnderTheSceneNames) {
  TestWorld tw;
  auto* c = tw.add<Families>("F");
  const std::vector<std::string> expected{"StartPos1", "StartPos2", "StartPos3", "StartPos4", "OP2",
                                          "OP2_2",     "OP2_3",     "OP2_4",     "OP2_5",     "ticks"};
  EXPECT_EQ(fieldNames(*c), expected);
  NoReferences none;
  setField(*c, "StartPos3", 9, none);
  setField(*c, "OP2", 1, none);
  setField(*c, "OP2_5", 5, none);
  EXPECT_EQ(c->startPos, (std::array<int, 4>{0, 0, 9, 0}));
  EXPECT_EQ(c->layout, (std::array<int, 7>{1, 0, 0, 0, 5, 0, 0}));
  // An unlisted name raises NoSuchField in the earlier test; expecting FieldError here also holds
  // handlers of the base error to catching it.
  EXPECT_THROW(setField(*c, "OP2_6", 6, none), FieldError) << "only the listed part of the array has names";
  EXPECT_THROW(setField(*c, "StartPos0", 6, none), FieldError) << "families count from 1";
  EXPECT_TRUE(c->callMethod("tick"));
  EXPECT_EQ(c->ticks, 1);
}

TEST(Fields, ReferenceContextsRefuseWhatTheyCannotResolve) {
  TestWorld tw;
  // Two objects with one path make the lookup ambiguous. The write must be refused rather than
  // settle for the first one.
  tw.create("Twin");
  tw.create("Twin");
  tw.create("A");
  auto* e = tw.add<Everything>("E");
  // The text given here names the place being read, and the refusal has to repeat it so that a
  // user can tell where the bad reference stands.
  NoReferences settings("render settings");
  try {
    setField(*e, "target", "A", settings);
    ADD_FAILURE() << "a reference resolved without a scene";
  } catch (const FieldError& err) {
    EXPECT_NE(std::string(err.what()).find("render settings"), std::string::npos) << err.what();
  }
  ImmediateReferences now(tw.scene());
  setField(*e, "target", "A", now);
  EXPECT_EQ(e->target.get(), tw.scene().findPath("A"));
  struct Bad {
    const char* path;
    const char* says;
  };
  for (const Bad& b : {Bad{"Nobody", "no object 'Nobody'"}, Bad{"Twin", "more than one"}}) {
    try {
      setField(*e, "target", b.path, now);
      ADD_FAILURE() << b.path << " resolved";
    } catch (const FieldError& err) {
      EXPECT_NE(std::string(err.what()).find(b.says), std::string::npos) << err.what();
    }
  }
}

}  // namespace

namespace {

// Messages quote a wrong value in part, whatever it holds; numbers must fit the field's type.
TEST(FieldValues, ExcerptsAreShortWholeAndNeverThrow) {
  EXPECT_EQ(jsonExcerpt(json::parse(R"([1, "two", null])")), R"([1,"two",null])");
  const std::string ellipsis = "\u2026";
  std::string cut = jsonExcerpt(json(std::vector<int>(10000, 7)));
  // The limit counts bytes kept before the ellipsis, which itself takes three bytes in UTF-8. This
  // dump is plain ASCII, so the cut falls exactly on the limit.
  EXPECT_EQ(cut.size(), kExcerptLength + ellipsis.size());
  EXPECT_EQ(cut.substr(cut.size() - ellipsis.size()), ellipsis);
  // A cut never splits a character: each 'é' is two bytes after the one-byte quote.
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\u00e9";
  std::string quoted = jsonExcerpt(json(accents));
  // Drops the opening quote and the ellipsis. The closing quote was already lost in the cut, so
  // what remains is accents alone and an odd size would mean half a character.
  std::string kept = quoted.substr(1, quoted.size() - 1 - ellipsis.size());
  EXPECT_EQ(kept.size() % 2, 0u) << quoted;
  EXPECT_TRUE(json::accept("\"" + kept + "\"")) << "only whole characters: " << quoted;
  // The byte ff cannot occur in UTF-8, and the JSON library's default dump throws on it. An
  // excerpt is built while reporting another error, so it must cope.
  EXPECT_NO_THROW(jsonExcerpt(json(std::string("bad \xff utf-8"))));
}

TEST(FieldValues, NumbersThatDoNotFitTheirTypeAreRefused) {
  // Turns a read into a yes or no. Just FieldError counts as a refusal; another exception type
  // would escape and fail the test.
  auto refused = [](auto read) {
    try {
      read();
      return false;
    } catch (const FieldError&) {
      return true;
    }
  };
  // The largest float is about 3.4e38, so -3e38 fits and 1e39 does not, although a double holds
  // it. A whole number is fine as a float, a number in quotes is not.
  const std::pair<const char*, bool> floats[] = {{"1.5", true},     {"-3e38", true}, {"1e39", false},
                                                 {"-1e300", false}, {"7", true},     {"\"7\"", false}};
  for (const auto& [text, fits] : floats) EXPECT_EQ(fits, !refused([&] { jsonFloat(json::parse(text)); })) << text;
  // Both ends of the 32-bit range pass and one step beyond either fails. The largest unsigned
  // 64-bit value would turn into -1 if it were simply narrowed, and 1.0 is refused because JSON
  // reads it as a float.
  const std::pair<const char*, bool> ints[] = {
      {"2147483647", true},   {"-2147483648", true},           {"2147483648", false},
      {"-2147483649", false}, {"18446744073709551615", false}, {"1.0", false}};
  for (const auto& [text, fits] : ints) EXPECT_EQ(fits, !refused([&] { jsonInt(json::parse(text)); })) << text;
}

}  // namespace
