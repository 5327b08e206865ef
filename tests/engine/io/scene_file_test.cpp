/*
 * Loads scene and prefab files written as JSON text into a temporary folder and checks the objects
 * they produce in a test world. Content writes the files and runs the load, and the Linker
 * component shows whether fields, references and wake-up order came out right. Later tests feed in
 * broken, oversized or linked files and expect an exception that names the file and the place,
 * with no objects left behind. The last ones load several files into one world to see what
 * persistent objects do.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/io/prefab_library.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Its three fields cover an integer, a reference to an object and a reference to a component. The
// unknown-field test expects them listed in the order fields() visits them, so a new or moved
// field changes that message.
class Linker final : public Component {
  COMPONENT_TYPE(Linker)
 public:
  // Differs from the 2 in the door prefab, so a value that was not read from the file is noticed.
  int n = 1;
  Ref<Object> target;
  Ref<Linker> peer;
  bool awokeWithTarget = false;
  void fields(Fields& f) override {
    f("n", n);
    f("target", target);
    f("peer", peer);
  }
  // References are resolved before any object wakes up.
  void awake() override { awokeWithTarget = bool(target); }
};

// A content folder and a world for one test. Nothing is loaded until load() is called, so a test
// can write its files in whatever order it likes.
struct Content {
  testing_io::TempFolder dir;
  TestWorld tw;
  // Files name components by their registered type, so this has to happen before a load; otherwise
  // "Linker" would be reported as an unknown component.
  Content() { componentRegistry().add<Linker>(); }
  void scene(const std::string& name, const std::string& text) {
    testing_io::writeBytes(dir.path() / "scenes" / (name + ".json"), text);
  }
  void prefab(const std::string& name, const std::string& text) {
    testing_io::writeBytes(dir.path() / "prefabs" / (name + ".json"), text);
  }
  // Each call uses a new SceneManager. Whatever survives from one load to the next in the tests
  // below is therefore kept by the world and not by a manager object.
  void load(const std::string& name) { SceneManager(dir.path()).loadNow(tw.world(), name); }
};

// Door1 adds only a peer to the prefab's Linker and keeps n = 2 and the target. Door2 replaces the
// tag, turns the object and moves the prefab's Hinge. Door1's peer names Door2, which comes later
// in the file, so references can be resolved only once the objects exist.
TEST(SceneFile, BuildsObjectsPrefabsAndReferences) {
  Content c;
  c.prefab("door", R"({"name": "Door", "tag": "innerdoorClosed",
    "components": [{"type": "Linker", "n": 2, "target": "~/Hinge"}],
    "children": [{"name": "Hinge", "position": [0.5, 0, 0]}]})");
  c.scene("s", R"({"objects": [
    {"name": "Hall", "children": [
      {"prefab": "door", "name": "Door1", "position": [1, 0, 0],
       "components": [{"type": "Linker", "peer": "Hall/Door2"}]},
      {"prefab": "door", "name": "Door2", "tag": "innerdoorLocked", "rotation": [0, 90, 0],
       "children": [{"name": "Hinge", "position": [0, 0, 0.25]}]}]},
    {"name": "Off", "active": false, "components": [{"type": "Linker", "enabled": false, "target": "Off"}]}]})");
  c.load("s");
  Scene& s = c.tw.scene();
  Object* d1 = s.findPath("Hall/Door1");
  Object* d2 = s.findPath("Hall/Door2");
  ASSERT_TRUE(d1 && d2);
  auto* l1 = d1->getComponent<Linker>();
  auto* l2 = d2->getComponent<Linker>();
  EXPECT_EQ(d1->getComponents<Linker>().size(), 1u) << "an override merges into the prefab's component";
  EXPECT_EQ(l1->n, 2);
  EXPECT_EQ(l1->target.get(), s.findPath("Hall/Door1/Hinge")) << "'~' is the instance's own root";
  EXPECT_EQ(l2->target.get(), s.findPath("Hall/Door2/Hinge"));
  EXPECT_EQ(l1->peer.get(), l2);
  EXPECT_TRUE(l1->awokeWithTarget);
  EXPECT_EQ(d1->tag(), "innerdoorClosed");
  EXPECT_EQ(d2->tag(), "innerdoorLocked");
  EXPECT_EQ(d2->children().size(), 1u) << "a child of the same name refines the prefab's child";
  // The scene's [0, 0, 0.25] replaces the prefab's [0.5, 0, 0] for this instance.
  EXPECT_NEAR(d2->findChild("Hinge")->transform().localPosition().z, 0.25f, 1e-6);
  // File angles are in degrees: 90 about y turns forward to +x.
  EXPECT_NEAR(d2->transform().forward().x, 1.0f, 1e-5);
  // findPath() reaches inactive objects too, and "Off" as a target is a path from the scene root
  // back to the object itself.
  Object* off = s.findPath("Off");
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FALSE(off->getComponent<Linker>()->enabled());
  // The name comes from the one passed to load(); the JSON does not contain it.
  EXPECT_EQ(s.name(), "s");
}

TEST(SceneFile, TemplatesAreCopiedNamedCloneAndPosed) {
  Content c;
  c.prefab("marker",
           R"({"name": "TempNavObjects", "tag": "noiseobject", "components": [{"type": "Linker", "target": "~"}]})");
  c.scene("s", R"({"objects": [{"name": "Root"}]})");
  // The factory below keeps a reference to this manager for its prefabs, so the test needs one
  // that lives on, unlike the temporary in Content::load().
  SceneManager manager(c.dir.path());
  manager.loadNow(c.tw.world(), "s");
  // Copies go through the same buildObject() as scene entries, from a small JSON object that names
  // only the prefab. The resulting name and tag are thus the prefab's own.
  c.tw.scene().setTemplateFactory([&](Scene& scene, const Template& t, bool& active) {
    return buildObject(scene, {{"prefab", t.prefab}}, t.prefab, manager.prefabs(), active);
  });
  Object* copy = c.tw.scene().instantiate(Template{"marker"}, {1, 2, 3}, quatFromEuler({0, 90, 0}));
  EXPECT_EQ(copy->name(), "TempNavObjects(Clone)");
  EXPECT_EQ(copy->tag(), "noiseobject");
  EXPECT_EQ(copy->transform().position(), vec3(1, 2, 3));
  auto* l = copy->getComponent<Linker>();
  // "~" resolves per instance, so the copy points at itself.
  EXPECT_EQ(l->target.get(), copy);
  EXPECT_TRUE(l->awokeWithTarget) << "woken after posing and wiring";
  EXPECT_EQ(c.tw.scene().find("TempNavObjects"), nullptr) << "the template itself is never in the scene";
}

struct BadFile {
  const char* name;
  const char* text;
  std::vector<const char*> says;  // every part must appear in the message
};

class SceneFileErrors : public ::testing::TestWithParam<BadFile> {};

// A case passes only if the load throws a SceneFileError whose message contains each listed part.
// The "loop" prefab is written for every case, but only PrefabCycle asks for it.
TEST_P(SceneFileErrors, StopTheLoadAndSayWhereAndWhy) {
  Content c;
  c.prefab("loop", R"({"name": "Loop", "prefab": "loop"})");
  c.scene("bad", GetParam().text);
  try {
    c.load("bad");
    FAIL() << "loaded a bad file";
  } catch (const SceneFileError& e) {
    std::string m = e.what();
    for (const char* part : GetParam().says)
      EXPECT_NE(m.find(part), std::string::npos) << "missing '" << part << "' in: " << m;
  }
  // Objects built before the fault was found must be gone as well, for example A in the reference
  // cases, where the fault lies in a link between objects.
  EXPECT_TRUE(c.tw.scene().roots().empty()) << "nothing of a failed load stays";
}

// Places are JSON pointers with indexes from zero: /objects/0/components/0/n is field n of the
// first component of the first object. The misspelt "postion" and the double comma are deliberate,
// and the comma sits on the file's second line, hence "bad.json:2:". "../scenes/bad" would lead to
// a file that exists, so that prefab name has to be refused for its spelling.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileErrors,
    ::testing::Values(
        BadFile{"MalformedJson", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", {"bad.json:2:", "malformed JSON"}},
        BadFile{"UnknownComponent",
                R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                {"/objects/0/components/0/type", "object 'A'", "unknown component 'Nope'"}},
        BadFile{"WrongValueType",
                R"({"objects": [{"name": "A", "components": [{"type": "Linker", "n": "two"}]}]})",
                {"/objects/0/components/0/n", "Linker.n", "expected an integer"}},
        BadFile{"UnresolvedReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Linker", "target": "B/C"}]}]})",
                {"/objects/0/components/0/target", "'B/C' names no object"}},
        BadFile{
            "AmbiguousReference",
            R"({"objects": [{"name": "A", "components": [{"type": "Linker", "target": "B"}]}, {"name": "B"}, {"name": "B"}]})",
            {"'B' names more than one object"}},
        BadFile{"WrongComponentAtReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Linker", "peer": "B"}]}, {"name": "B"}]})",
                {"/objects/0/components/0/peer", "no component of the referenced type"}},
        BadFile{"UnknownKey",
                R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
                {"/objects/0/postion", "unknown key 'postion'"}},
        BadFile{"MissingName", R"({"objects": [{"tag": "x"}]})", {"/objects/0", "no name"}},
        BadFile{"BadLayer", R"({"objects": [{"name": "A", "layer": 40}]})", {"/objects/0/layer", "0..31"}},
        BadFile{"MissingPrefab", R"({"objects": [{"prefab": "ghost"}]})", {"/objects/0/prefab", "no prefab 'ghost'"}},
        BadFile{"UnsafePrefabName", R"({"objects": [{"prefab": "../scenes/bad"}]})", {"refused prefab name"}},
        BadFile{"PrefabCycle", R"({"objects": [{"prefab": "loop"}]})", {"nest too deep"}},
        BadFile{"TildeOutsidePrefab",
                R"({"objects": [{"name": "A", "components": [{"type": "Linker", "target": "~"}]}]})",
                {"only means something inside a prefab"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown field is its own error, carrying where it was written; the message lists what the
// component does have. In a prefab, the prefab's file is the one to fix.
TEST(SceneFileErrors, AnUnknownFieldNamesFileObjectComponentAndField) {
  struct Case {
    const char* scene;
    const char* file;
    const char* objectPath;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Linker", "m": 1}]}]}]})",
       "bad.json", "A/B"},
      {R"({"objects": [{"name": "A", "children": [{"prefab": "typo"}]}]})", "typo.json", "A/Typo"},
  };
  for (const Case& k : cases) {
    Content c;
    c.prefab("typo", R"({"name": "Typo", "components": [{"type": "Linker", "m": 1}]})");
    c.scene("bad", k.scene);
    try {
      c.load("bad");
      ADD_FAILURE() << "loaded a file with an unknown field: " << k.scene;
    } catch (const UnknownField& e) {
      EXPECT_EQ(std::filesystem::path(e.file).filename(), k.file);
      EXPECT_EQ(e.objectPath, k.objectPath);
      EXPECT_EQ(e.component, "Linker");
      EXPECT_EQ(e.field, "m");
      EXPECT_NE(std::string(e.what()).find("(fields: n, target, peer)"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(c.tw.scene().roots().empty()) << "nothing of a failed load stays";
  }
}

// Limits and numbers: made-up files far outside what content needs must stop the load with the
// file and place, never overflow the stack or wrap a number.
std::string nestedChildren(int levels) {
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    close += "]}";
  }
  return R"({"objects": [)" + open + R"({"name": "Leaf"})" + close + "]}";
}

// `value` is pasted in as raw JSON, so a number or list goes in as it is and a string would have
// to bring its own quotes.
std::string linkerWith(const std::string& field, const std::string& value) {
  return R"({"objects": [{"name": "A", "components": [{"type": "Linker", ")" + field + R"(": )" + value + "}]}]}";
}

// Three depth limits apply, and each case is sized to reach its own. The list of 100000 exceeds
// the 256 for JSON as a whole. 65 levels of children nest the text only 133 deep, so the limit of
// 64 for children answers. 40 brackets stay below 256 but exceed the 32 for a field's value.
TEST(SceneFileLimits, RefuseWithFileAndPlace) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> says;
  };
  const std::string deepList = std::string(100000, '[') + std::string(100000, ']');
  // 1e400 is too large for a double and 1e300 only for a float, so they fail at different stages;
  // for the integer field n, 1e300 is already the wrong kind of number. 4294967296 is 2^32, which
  // cut to 32 bits would become layer 0, so the range has to be checked before the number is
  // narrowed.
  const std::vector<Case> cases = {
      {"NumberOverflowsADouble",
       "{\"objects\": [\n {\"name\": \"A\", \"position\": [0, 1e400, 0]}]}",
       {"bad.json:2:", "/objects/0/position/1", "number out of range", "1e400"}},
      {"NumberOverflowsAFloat",
       R"({"objects": [{"name": "A", "scale": 1e300}]})",
       {"/objects/0/scale", "out of range"}},
      {"FieldNumberOverflowsAFloat", linkerWith("n", "1e300"), {"/objects/0/components/0/n", "expected an integer"}},
      {"IntegerOverflowsAnInt",
       linkerWith("n", "3000000000"),
       {"/objects/0/components/0/n", "3000000000", "out of range"}},
      {"LayerThatWrapsToZero", R"({"objects": [{"name": "A", "layer": 4294967296}]})", {"/objects/0/layer", "0..31"}},
      {"ListNestedAHundredThousandDeep",
       R"({"objects": [{"name": "A", "position": )" + deepList + "}]}",
       {"bad.json:1:", "nested deeper than 256"}},
      {"ChildrenNestedTooDeep", nestedChildren(65), {"children nest deeper than 64", "object 'L0/L1/L2"}},
      {"ValueNestedTooDeep",
       linkerWith("n", std::string(40, '[') + std::string(40, ']')),
       {"/objects/0/components/0/n", "nests deeper than 32"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Content c;
    c.scene("bad", k.text);
    try {
      c.load("bad");
      ADD_FAILURE() << "loaded";
    } catch (const SceneFileError& e) {
      std::string m = e.what();
      for (const std::string& part : k.says)
        EXPECT_NE(m.find(part), std::string::npos) << "missing '" << part << "' in: " << m;
    }
    EXPECT_TRUE(c.tw.scene().roots().empty());
  }
}

// The counterpart to the refusals: 64 levels and the largest 32-bit int must still load, which
// catches a limit that is off by one.
TEST(SceneFileLimits, ContentAtTheLimitsLoads) {
  Content c;
  c.scene("deep", nestedChildren(64));
  c.load("deep");
  EXPECT_NE(c.tw.scene().find("Leaf"), nullptr);
  c.scene("value", linkerWith("n", "2147483647"));
  c.load("value");
  EXPECT_EQ(c.tw.scene().find("A")->getComponent<Linker>()->n, 2147483647);
}

// The message needs both places: the line and pointer inside huge.json, where the number is, and
// the scene entry that pulled the prefab in.
TEST(SceneFileLimits, APrefabWithANumberOutOfRangeNamesThePrefabFile) {
  Content c;
  c.prefab("huge", R"({"name": "Huge", "position": [1e999, 0, 0]})");
  c.scene("s", R"({"objects": [{"prefab": "huge"}]})");
  try {
    c.load("s");
    FAIL() << "loaded";
  } catch (const SceneFileError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("huge.json:1:"), std::string::npos) << m;
    EXPECT_NE(m.find("/position/0"), std::string::npos) << m;
    EXPECT_NE(m.find("/objects/0/prefab"), std::string::npos) << "and where the scene asked for it: " << m;
  }
}

// A wrong value is quoted in part: a list of thousands of elements makes a short message.
TEST(SceneFileLimits, AWrongValueIsQuotedAsAnExcerpt) {
  Content c;
  std::string many = "[";
  // The first element gets no comma before it. The finished list runs to more than 30,000
  // characters, against fewer than 300 allowed for the whole message.
  for (int i = 0; i < 5000; ++i) many += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  c.scene("bad", linkerWith("n", many + "]"));
  try {
    c.load("bad");
    FAIL() << "loaded";
  } catch (const SceneFileError& e) {
    std::string m = e.what();
    EXPECT_LT(m.size(), 300u) << m;
    EXPECT_NE(m.find("[\"0\",\"1\""), std::string::npos) << m;
    // The ellipsis shows the reader that the quoted value was cut.
    EXPECT_NE(m.find("\u2026"), std::string::npos) << m;
  }
}

// Scene names are single names: even "a/b", which would stay inside the folder, is refused, unlike
// the nested paths that resources allow.
TEST(SceneManager, RefusesNamesThatCouldLeaveTheContentFolder) {
  Content c;
  for (const char* name : {"../etc/passwd", "/abs", "a\\b", "", ".hidden", "a/b"})
    EXPECT_THROW(c.load(name), SceneFileError) << name;
}

// A prefab or scene file that is a link leading out of the content folder is refused, and says
// so rather than calling it missing.
TEST(SceneManager, RefusesFilesLinkedFromOutsideTheContentFolder) {
  Content c;
  testing_io::TempFolder outside;
  testing_io::writeBytes(outside.path() / "door.json", R"({"name": "Door"})");
  testing_io::writeBytes(outside.path() / "room.json", R"({"objects": [{"name": "Room"}]})");
  // The folders are made by hand because creating a link does not create its parent folder, and
  // the first c.scene() call comes later.
  std::filesystem::create_directories(c.dir.path() / "prefabs");
  std::filesystem::create_directories(c.dir.path() / "scenes");
  std::filesystem::create_symlink(outside.path() / "door.json", c.dir.path() / "prefabs" / "door.json");
  std::filesystem::create_symlink(outside.path() / "room.json", c.dir.path() / "scenes" / "room.json");
  c.scene("s", R"({"objects": [{"prefab": "door"}]})");
  // "s" is an ordinary file that reaches the linked prefab, while "room" is itself the link, so
  // both kinds of file are covered.
  for (const char* scene : {"s", "room"}) {
    try {
      c.load(scene);
      ADD_FAILURE() << "loaded " << scene;
    } catch (const SceneFileError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find("refused"), std::string::npos) << m;
      EXPECT_NE(m.find("outside"), std::string::npos) << m;
    }
  }
  // exists() answers false for a refused link and does not throw.
  EXPECT_FALSE(PrefabLibrary(c.dir.path() / "prefabs").exists("door"));
}

TEST(SceneManager, KeepsPersistentObjectsAcrossLoads) {
  Content c;
  c.scene("one", R"({"objects": [{"name": "Holder", "persistent": true}, {"name": "Gone"}]})");
  c.scene("two", R"({"objects": [{"name": "New"}]})");
  c.load("one");
  // A Ref turns false once its object is destroyed, so it can be tested after the next load, where
  // a plain pointer could not.
  Ref<Object> holder(c.tw.scene().find("Holder"));
  c.load("two");
  EXPECT_TRUE(holder);
  EXPECT_EQ(c.tw.scene().find("Gone"), nullptr);
  EXPECT_NE(c.tw.scene().find("New"), nullptr);
}

}  // namespace

// A persistent object is tied to the file it came from. Loading "one" again replaces its own
// surviving Holder but leaves the Holder of "two" alone, although the names are equal.
TEST(SceneManager, ReloadingAFileReplacesItsSurvivorsWithTheNewCopies) {
  Content c;
  c.scene("one", R"({"objects": [{"name": "Holder", "persistent": true, "children": [{"name": "Part"}]},
                                 {"name": "User", "components": [{"type": "Linker", "target": "Holder/Part"}]}]})");
  c.scene("two", R"({"objects": [{"name": "Holder", "persistent": true}]})");
  c.load("one");
  Ref<Object> first(c.tw.scene().findPath("Holder"));
  c.load("two");  // another file's object of the same name is a different object: both stay
  ASSERT_TRUE(first);
  ASSERT_EQ(c.tw.scene().roots().size(), 2u);
  // Taken by index because both roots are called Holder; the newly loaded one comes after the
  // survivor.
  Ref<Object> twos(c.tw.scene().roots()[1]);

  c.load("one");
  EXPECT_FALSE(first) << "the survivor gave way to the file's new copy";
  EXPECT_EQ(c.tw.scene().roots().size(), 3u);  // one's new Holder and User, two's Holder
  Object* user = c.tw.scene().findPath("User");
  ASSERT_NE(user, nullptr);
  Object* part = user->getComponent<Linker>()->target.get();
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(twos);
  // Two roots named Holder exist at this point, yet User's "Holder/Part" must resolve to the one
  // just loaded from the same file, without being reported as ambiguous.
  EXPECT_NE(part->parent(), twos.get());
  EXPECT_TRUE(part->parent()->persistent());
}
