// --check-content: loads every scene of the build list and every prefab through the real loader,
// then holds them against content/manifest.json (the names, tags and templates the game's code
// looks up at run time) and checks that every required reference field of the game's components
// is set. Every problem is reported, not just the first; exit 2 on any.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/nav/nav_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Prints each problem to stdout as it is found and counts it. error() returns normally, so a check
// carries on after a failure, and the count alone decides the exit code at the end.
class Report {
 public:
  template <class... Parts>
  void error(const std::string& file, const Parts&... message) {
    std::cout << "error: " << file << ": " << engine::log::concat(message...) << '\n';
    ++errors_;
  }
  int errors() const { return errors_; }

 private:
  int errors_ = 0;
};

// The manifest's lists are optional: a missing key gives an empty list, so the loop over it checks
// nothing. An entry that is not a string makes get() throw.
std::vector<std::string> strings(const json& j, const char* key) {
  std::vector<std::string> out;
  if (j.contains(key))
    for (auto& v : j[key]) out.push_back(v.get<std::string>());
  return out;
}

// Every sound a component names must have a recipe or a WAV in content/sounds.
class SoundFieldCheck final : public engine::Fields {
 public:
  // The caller owns the set of missing names. Being a set, it holds a name once however many
  // components use it, so each missing sound gives one error per scene, in sorted order.
  SoundFieldCheck(const fs::path& soundsDir, std::set<std::string>& missing) : dir_(soundsDir), missing_(missing) {}
  void visitField(const char*, engine::FieldAccess& access) override {
    std::string type = access.typeName();
    if (type != "sound" && type != "list of sound") return;
    // A single sound is wrapped in a one-element array so that both field types go through the
    // same loop. Null and empty names mean that no sound is assigned and are skipped.
    json v = access.get();
    for (const json& name : v.is_array() ? v : json::array({v}))
      if (name.is_string() && !name.get<std::string>().empty()) check(name.get<std::string>());
  }

 private:
  void check(const std::string& name) {
    if (!fs::exists(dir_ / (name + ".json")) && !fs::exists(dir_ / (name + ".wav"))) missing_.insert(name);
  }
  fs::path dir_;
  std::set<std::string>& missing_;
};

// References the behaviour needs whose object a later part of the game builds. Until it lands the
// scenes leave them unset and the check lets them pass; once one is set, its row must go.
struct LaterReference {
  const char* component;
  const char* field;
  const char* reason;
};
// None at the moment: every reference the house needs is wired.
constexpr std::array<LaterReference, 0> kLaterReferences{};

// Returns the row that excuses this field, or null when there is none. While the table is empty
// the answer is null for every field, so each unset required reference is an error.
const LaterReference* laterReference(std::string_view component, std::string_view field) {
  for (const LaterReference& r : kLaterReferences)
    if (component == r.component && field == r.field) return &r;
  return nullptr;
}

// Every reference field of a game component that its scene wires must be set by the scene, unless
// it is listed above; one the component finds itself must be left to it.
class ReferenceFieldCheck final : public engine::Fields {
 public:
  // Keeps references to the component, the file name and the report, so all three must outlive the
  // check. One check serves one component, because the error text names that component.
  ReferenceFieldCheck(engine::Component& c, const std::string& file, Report& report)
      : component_(c), file_(file), report_(report) {}
  // The wiring of the field decides what is wrong. Optional fields and plain values are skipped. A
  // FoundAtStart field must still be unset, since a value there came from the scene. Any other
  // reference must be set, unless kLaterReferences lists it; a listed one that is set is an error
  // too, so a stale row cannot linger unnoticed.
  void visitField(const char* name, engine::FieldAccess& access) override {
    if (!access.isReference() || access.wiring() == engine::FieldWiring::Optional) return;
    const std::string where =
        engine::log::concat("'", component_.object().path(), "' ", component_.typeName(), ".", name);
    if (access.wiring() == engine::FieldWiring::FoundAtStart) {
      if (!access.isUnset()) report_.error(file_, where, " is set by the scene, but its component finds it at start");
      return;
    }
    const LaterReference* later = laterReference(component_.typeName(), name);
    if (access.isUnset() && !later) report_.error(file_, where, " is not set");
    if (!access.isUnset() && later)
      report_.error(file_, where, " is set now: drop it from the references later work wires");
  }

 private:
  engine::Component& component_;
  const std::string& file_;
  Report& report_;
};

// Walks the object and its descendants depth first. Components whose type is not in gameTypes are
// passed over, so engine components may leave references unset without an error.
void checkReferences(engine::Object& o, const engine::ComponentRegistry& gameTypes, const std::string& file,
                     Report& report) {
  for (auto& c : o.components()) {
    if (!gameTypes.has(c->typeName())) continue;
    ReferenceFieldCheck check(*c, file, report);
    c->fields(check);
  }
  for (engine::Object* child : o.children()) checkReferences(*child, gameTypes, file, report);
}

void checkReferences(engine::Scene& scene, const engine::ComponentRegistry& gameTypes, const std::string& file,
                     Report& report) {
  for (engine::Object* root : scene.roots()) checkReferences(*root, gameTypes, file, report);
}

// The two parts fail in different ways: the navigation settings collect their problems in a list,
// while the render settings throw, so at most one render error is reported per scene.
void checkSettings(const json& settings, const std::string& file, Report& report) {
  std::vector<std::string> problems;
  engine::NavSettings::fromSceneSettings(settings, &problems);
  for (auto& p : problems) report.error(file, "settings: ", p);
  if (settings.contains("render")) {
    // A throwaway render system takes the settings, so trying them out does not touch the one in
    // the world being checked.
    engine::RenderSystem probe;
    try {
      probe.applySceneSettings(settings["render"]);
    } catch (const std::exception& e) {
      report.error(file, "settings: ", e.what());
    }
  }
}

// Starts at the parent, so an object's own name does not count, and climbs to the root at any
// depth. With Door under Hall under House, Door has both Hall and House as ancestors.
bool hasAncestorNamed(const engine::Object& o, const std::string& name) {
  for (auto* p = o.parent(); p; p = p->parent())
    if (p->name() == name) return true;
  return false;
}

// Holds one loaded scene against its manifest entry. The objects are indexed by name and the tags
// collected first, so each later lookup avoids another walk through the scene. Every section of
// the entry may be absent, which means no demands of that kind.
void checkManifest(engine::Scene& scene, const json& wanted, const std::string& file, Report& report) {
  std::map<std::string, std::vector<engine::Object*>> byName;
  std::set<std::string> tags;
  for (auto& o : scene.objects()) {
    byName[o->name()].push_back(o.get());
    tags.insert(o->tag());
  }
  // Reports a missing name itself and returns null, so the sections below just skip the object.
  // When several objects share a name, the first in scene order is the one examined. A name that
  // is missing and listed in several sections is reported once for each.
  auto named = [&](const std::string& name) -> engine::Object* {
    auto it = byName.find(name);
    if (it != byName.end()) return it->second.front();
    report.error(file, "no object named '", name, "'");
    return nullptr;
  };
  for (auto& name : strings(wanted, "names"))
    if (!byName.count(name)) report.error(file, "no object named '", name, "'");
  for (auto& tag : strings(wanted, "tags"))
    if (!tags.count(tag)) report.error(file, "no object tagged '", tag, "'");
  const json components = wanted.value("components", json::object());
  // Maps an object name to the list of component types it must carry; each absent type is a
  // separate error.
  for (auto& [name, types] : components.items())
    if (auto* o = named(name))
      for (auto& type : types)
        if (!o->getComponent(type.get<std::string>()))
          report.error(file, "'", o->path(), "' has no ", type.get<std::string>());
  const json layers = wanted.value("layers", json::object());
  for (auto& [name, layer] : layers.items())
    if (auto* o = named(name); o && o->layer() != layer.get<int>())
      report.error(file, "'", o->path(), "' is on layer ", o->layer(), ", not ", layer.dump());
  const json under = wanted.value("under", json::object());
  for (auto& [name, parent] : under.items())
    if (auto* o = named(name); o && !hasAncestorNamed(*o, parent.get<std::string>()))
      report.error(file, "'", o->path(), "' is not under '", parent.get<std::string>(), "'");
  for (auto& name : strings(wanted, "inactive"))
    if (auto* o = named(name); o && o->activeSelf()) report.error(file, "'", o->path(), "' should start inactive");
}

// Visits every component, the engine's as well as the game's, unlike checkReferences(). This
// covers whether the named files exist; checkSoundFiles() covers whether they can be read.
void checkSounds(engine::Scene& scene, const fs::path& soundsDir, const std::string& file, Report& report) {
  std::set<std::string> missing;
  SoundFieldCheck check(soundsDir, missing);
  for (auto& o : scene.objects())
    for (auto& c : o->components()) c->fields(check);
  for (auto& name : missing) report.error(file, "sound '", name, "' has no recipe or WAV in content/sounds");
}

// Every sound file is read and rendered as the game would, so a broken recipe or WAV is bad
// content here instead of a silent sound in play.
int checkSoundFiles(const fs::path& soundsDir, Report& report) {
  // A missing folder leaves the list empty and the count at 0 rather than throwing.
  std::vector<fs::path> files;
  if (fs::is_directory(soundsDir))
    for (auto& entry : fs::directory_iterator(soundsDir))
      if (entry.path().extension() == ".json" || entry.path().extension() == ".wav") files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the order of the errors the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string file = engine::log::concat("sounds/", path.filename().string());
    // The try sits inside the loop so that one broken file does not hide the problems in those
    // after it.
    try {
      if (path.extension() == ".wav") {
        std::ifstream in(path, std::ios::binary);
        // Binary mode matters where text mode would translate line endings and so alter the
        // samples. The decoded result is dropped, as the decoder throwing or not is the whole
        // test.
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        (void)engine::decodeWav(bytes);
      } else {
        (void)engine::loadSoundRecipe(path);
      }
    } catch (const std::exception& ex) {
      report.error(file, ex.what());
    }
  }
  return int(files.size());
}

// A world with the engine and the game installed but no window. Its settings live in memory, so a
// check does not depend on the player's settings file. The member order matters: world receives a
// raw pointer to the settings, and members are destroyed in reverse, so settings must stay
// declared before world to outlive it.
struct Engine {
  std::unique_ptr<engine::SettingsStore> settings = engine::SettingsStore::openInMemory();
  engine::World world{1};
  explicit Engine(const fs::path& contentDir) {
    engine::EngineOptions eo;
    eo.contentDir = contentDir;
    eo.settings = settings.get();
    engine::installEngine(world, eo);
    game::installGame(world);  // the scenes name the game's components too
  }
  engine::SceneManager& scenes() { return *world.system<engine::SceneManager>(); }
};

// Loads the scenes one after another into the same world, in build list order. Returns the length
// of the list, so scenes that failed to load are counted too.
int checkScenes(const fs::path& contentDir, const json& manifest, Report& report) {
  Engine e(contentDir);
  // A separate registry holding the game's component types alone; checkReferences() uses it to
  // tell them from the engine's.
  engine::ComponentRegistry gameTypes;
  game::registerGameComponents(gameTypes);
  const auto& list = e.scenes().buildList();
  if (list.empty()) report.error("scenes/build.json", "the build list is empty");
  for (const std::string& name : list) {
    std::string file = engine::log::concat("scenes/", name, ".json");
    // After a failed load the world does not hold this scene, so the remaining checks are skipped;
    // they would blame this file for something else.
    try {
      e.scenes().loadNow(e.world, name);
    } catch (const std::exception& ex) {
      report.error(file, ex.what());
      continue;
    }
    checkSettings(e.world.scene().settings(), file, report);
    // A scene without a manifest entry gets an empty object and passes. The const manifest must
    // already contain "scenes", because operator[] on a const json does not add a missing key;
    // runContentCheck() sees to that.
    checkManifest(e.world.scene(), manifest["scenes"].value(name, json::object()), file, report);
    checkSounds(e.world.scene(), contentDir / "sounds", file, report);
    // Before the first frame, so a reference set now was set by the scene, not found by a start.
    checkReferences(e.world.scene(), gameTypes, file, report);
    // A component that throws as it wakes or starts shows up in the first frame.
    auto before = e.world.errorCount();
    e.world.frame(1.0f / 60.0f);
    // The world's error count runs on across scenes, so the difference is what belongs to this
    // one: 3 before the frame and 5 after it gives 2 errors here.
    if (auto n = e.world.errorCount() - before) report.error(file, n, " errors in the first frame (see the log)");
  }
  // The loop above covers what the build list names; this covers the other direction, a scene the
  // manifest expects but the list lacks.
  for (auto& [name, _] : manifest["scenes"].items())
    if (std::find(list.begin(), list.end(), name) == list.end())
      report.error("scenes/build.json", "scene '", name, "' is not in the build list");
  return int(list.size());
}

// Makes a copy of each prefab in an otherwise unused world, checks the copy and removes it again.
// What the manifest demands across all prefabs, the required templates and the item tags, can be
// judged only after the loop. Returns the number of prefab files, broken ones included.
int checkPrefabs(const fs::path& contentDir, const json& manifest, Report& report) {
  Engine e(contentDir);
  engine::ComponentRegistry gameTypes;
  game::registerGameComponents(gameTypes);
  std::set<std::string> rootTags, seen;
  int count = 0;
  fs::path folder = contentDir / "prefabs";
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  json wanted = manifest.value("prefabs", json::object());
  for (auto& path : files) {
    std::string name = path.stem().string(), file = engine::log::concat("prefabs/", path.filename().string());
    ++count;
    // Recorded before the copy is made, so a prefab that exists but fails to load is not reported
    // as missing as well.
    seen.insert(name);
    engine::Object* copy = nullptr;
    try {
      copy = e.world.scene().instantiate(engine::Template{name}, engine::vec3(0.0f), engine::quat(1, 0, 0, 0));
    } catch (const std::exception& ex) {
      report.error(file, ex.what());
      continue;
    }
    rootTags.insert(copy->tag());
    // No frame has run in this world, so a reference that is set now came from the prefab and not
    // from a component's start.
    checkReferences(*copy, gameTypes, file, report);
    if (wanted.contains(name)) {
      const json& w = wanted[name];
      // Cuts the 7 characters of "(Clone)" off the copy's name: "Key(Clone)" has 10, so the first
      // 3 remain and give "Key". This relies on instantiate() having added that suffix.
      std::string root = copy->name().substr(0, copy->name().size() - std::string("(Clone)").size());
      if (w.contains("name") && root != w["name"].get<std::string>())
        report.error(file, "its copies are named '", copy->name(), "', expected '", w["name"].get<std::string>(),
                     "(Clone)'");
      if (w.contains("tag") && copy->tag() != w["tag"].get<std::string>())
        report.error(file, "tagged '", copy->tag(), "', expected '", w["tag"].get<std::string>(), "'");
      std::vector<engine::Collider*> colliders;
      // Searches the children as well as the root, so a collider deep inside the prefab also
      // breaks the noCollider rule.
      copy->getComponentsInChildren(colliders);
      if (w.value("noCollider", false) && !colliders.empty()) report.error(file, "must have no collider");
    }
    e.world.scene().destroy(copy);
    // No frame runs in this world, so the removal is flushed by hand before the next prefab is
    // copied.
    e.world.scene().flushDestroyed();
  }
  for (auto& [name, _] : wanted.items())
    if (!seen.count(name)) report.error(engine::log::concat("prefabs/", name, ".json"), "required template is missing");
  // rootTags holds the tags of copies that could be made, so a broken prefab can cause a second
  // error here for its tag. Tags on children do not count.
  for (auto& tag : strings(manifest, "prefabTags"))
    if (!rootTags.count(tag)) report.error("prefabs", "no template carries the item tag '", tag, "'");
  return count;
}

}  // namespace

// Runs the checks in a fixed order with one shared report. The log is cut down to errors so that
// warnings from the loaders do not bury the report.
int runContentCheck(const AppOptions& options) {
  engine::log::setMinimumLevel(engine::log::Level::Error);
  fs::path contentDir = options.contentDir.empty() ? engine::defaultContentDir() : fs::path(options.contentDir);
  Report report;
  json manifest = json::object();
  try {
    // If reading throws, manifest keeps its empty object. The failure counts as an error, but
    // scenes, prefabs and sounds are still checked for everything that needs no manifest.
    manifest = engine::readJsonFile(contentDir / "manifest.json");
  } catch (const std::exception& e) {
    report.error("manifest.json", e.what());
  }
  // checkScenes() indexes "scenes" on a const reference, which requires the key to exist.
  if (!manifest.contains("scenes")) manifest["scenes"] = json::object();
  int scenes = checkScenes(contentDir, manifest, report);
  int prefabs = checkPrefabs(contentDir, manifest, report);
  int sounds = checkSoundFiles(contentDir / "sounds", report);
  for (const LaterReference& r : kLaterReferences)
    std::cout << "left for later work: " << r.component << "." << r.field << " (" << r.reason << ")\n";
  std::cout << "content check: " << scenes << " scenes, " << prefabs << " prefabs, " << sounds << " sounds, "
            << report.errors() << (report.errors() == 1 ? " error" : " errors") << '\n';
  return report.errors() ? kExitBadInput : kExitOk;
}

}  // namespace app
