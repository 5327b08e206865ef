#include <gtest/gtest.h>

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

}  // namespace
