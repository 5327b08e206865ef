#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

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
    f.method("ping", [this] { ++calls; });
  }
};

struct Immediate final : FieldContext {
  Scene& scene;
  explicit Immediate(Scene& s) : scene(s) {}
  void resolveObject(const std::string& path, std::function<void(Object*)> assign) override {
    Object* o = scene.findPath(path);
    if (!o) throw FieldError("no object " + path);
    assign(o);
  }
};

TEST(Fields, EveryFieldTypeRoundTripsThroughJson) {
  TestWorld tw;
  Object* a = tw.create("A");
  tw.create("B", a);
  auto* e = tw.add<Everything>("E");
  Immediate ctx(tw.scene());
  json in = {{"flag", true},          {"count", 7},          {"speed", 2.25},
             {"label", "hello"},      {"offset", {1, 2, 3}}, {"tint", "#ff000080"},
             {"zone", {1, 2, 3, 4}},  {"target", "A/B"},     {"waypoints", {"A", "A/B"}},
             {"spawn", "TempNavObjects"}, {"clip", "creak1"}};
  for (auto& [k, v] : in.items()) setField(*e, k, v, ctx);
  json out = fieldsToJson(*e);
  EXPECT_EQ(out["tint"][0], 1.0);
  EXPECT_NEAR(out["tint"][3].get<float>(), 128.0f / 255.0f, 1e-6);
  out.erase("tint");
  in.erase("tint");
  EXPECT_EQ(out, in);
  EXPECT_TRUE(e->callMethod("ping"));
  EXPECT_FALSE(e->callMethod("pong"));
  EXPECT_EQ(e->calls, 1);
}

TEST(Fields, WrongTypesAreRefusedWithTheExpectedKind) {
  TestWorld tw;
  tw.create("A");
  auto* e = tw.add<Everything>("E");
  Immediate ctx(tw.scene());
  struct Bad { const char* field; json value; const char* says; };
  for (const Bad& b : {Bad{"flag", 1, "true or false"}, Bad{"count", 1.5, "an integer"},
                       Bad{"speed", "fast", "a number"}, Bad{"offset", json::array({1, 2}), "vector of 3"},
                       Bad{"tint", "#12", "colour"}, Bad{"target", 5, "object path"},
                       Bad{"waypoints", json::array({"A", 3}), "element 1"}}) {
    try {
      setField(*e, b.field, b.value, ctx);
      ADD_FAILURE() << b.field << " accepted " << b.value.dump();
    } catch (const FieldError& err) {
      EXPECT_NE(std::string(err.what()).find(b.says), std::string::npos) << b.field << ": " << err.what();
    }
  }
  EXPECT_EQ(e->count, 3) << "a refused value changes nothing";
  EXPECT_THROW(getField(*e, "nope"), NoSuchField);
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
    f.optional("hint", hint);
    f.foundAtStart("camera", camera);
  }
};

struct Seen {
  bool reference, unset;
  FieldWiring wiring;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::map<std::string, Seen> seen(Component& c) {
  struct Visitor final : Fields {
    std::map<std::string, Seen> out;
    void visitField(const char* name, FieldAccess& a) override { out[name] = {a.isReference(), a.isUnset(), a.wiring()}; }
  } v;
  c.fields(v);
  return v.out;
}

TEST(Fields, ReferencesTellWhetherTheyAreSetAndWhoSetsThem) {
  TestWorld tw;
  Object* a = tw.create("A");
  auto* w = tw.add<Wired>("W");
  using W = FieldWiring;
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
  tw.scene().destroy(a);
  tw.frames(1);
  EXPECT_TRUE(seen(*w)["target"].unset) << "a destroyed target is as good as none";
}

}  // namespace
