/*
 * Supplies the interface's words and pictures in the current language. The first GetInstance call
 * loads the string table and settles the language; later calls return the same manager. Texts and
 * images poll it from update and touch their Text or Image only when something differs, so
 * changeLang has nobody to notify. Failures are reported to the world and the interface carries on
 * with what it has.
 */
#include "game/menus/localization.h"

#include <exception>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/io/resources.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/game_settings.h"
#include "game/menus/scene_flow.h"

namespace game {

std::string languageForChannel(std::string_view channel) { return channel == "overseas" ? "en" : "zh"; }

namespace {

// Each failure is reported and gives an empty table, in which every lookup misses.
StringTable loadTable(engine::World& world) {
  auto* scenes = world.system<engine::SceneManager>();
  if (!scenes) {
    world.reportError(nullptr, "LocalizationManager", "no content folder to read the string table from");
    return {};
  }
  std::optional<std::string> text;
  // Two outcomes are kept apart: an exception passes on its own message, while an empty optional
  // means the table was not found.
  try {
    text = engine::Resources(scenes->contentDir()).loadText(kStringTablePath);
  } catch (const std::exception& e) {
    world.reportError(nullptr, "LocalizationManager", e.what());
    return {};
  }
  if (!text) {
    world.reportError(nullptr, "LocalizationManager",
                      std::string("the string table '") + kStringTablePath + "' is missing; texts show their keys");
    return {};
  }
  // Problem lines are reported one by one, but do not cost the rest of the table.
  StringTable table = parseStringTable(*text);
  for (const std::string& problem : table.problems)
    world.reportError(nullptr, "LocalizationManager",
                      std::string("string table '") + kStringTablePath + "' " + problem + " (left out)");
  return table;
}

}  // namespace

LocalizationManager& LocalizationManager::GetInstance(engine::World& world) {
  if (auto* existing = world.system<LocalizationManager>()) return *existing;
  // The manager is registered before the language is settled, so even the return without a
  // settings store leaves one for later calls to find, and the table is not read again.
  auto* manager = world.addSystem<LocalizationManager>(world, loadTable(world));
  if (!world.settings()) {
    world.reportError(nullptr, "LocalizationManager", "no settings store; the language stays Chinese");
    return *manager;
  }
  GameSettings settings(*world.settings());
  // Only a missing key gets the channel's language; a value already stored is kept.
  if (!settings.store().hasKey(keys::kLang)) settings.setLang(languageForChannel(kDesktopChannel));
  manager->setLang(settings.lang());
  return *manager;
}

LocalizationManager::LocalizationManager(engine::World& world, StringTable table)
    : world_(world), table_(std::move(table)) {}

std::optional<std::string> LocalizationManager::GetValue(std::string_view key) const {
  if (const std::string* text = find(key)) return *text;
  return std::nullopt;
}

// The pointer leads into the manager's own table, which is filled at construction and not changed
// afterwards. Callers must not keep it beyond the manager's life.
const std::string* LocalizationManager::find(std::string_view key) const {
  const auto& map = language_ == "zh" ? table_.zh : table_.en;
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

void LocalizationManager::setLang(const std::string& lang) {
  language_ = lang;
  if (world_.settings()) GameSettings(*world_.settings()).setLang(lang);
}

void LocalizationText::onEnable() {
  if (started_) apply();
}

void LocalizationText::start() {
  started_ = true;
  apply();
}
void LocalizationText::update() { apply(); }

// Runs every frame, so reportedMissing_ limits reports to one per component; a missing Text and a
// missing key share that flag.
void LocalizationText::apply() {
  auto* label = getComponent<engine::Text>();
  if (!label) {
    if (!reportedMissing_) world().reportError(this, "LocalizationText", "the object has no Text");
    reportedMissing_ = true;
    return;
  }
  const std::string* value = LocalizationManager::GetInstance(world()).find(key);
  if (!value) {
    if (!reportedMissing_) world().reportError(this, "LocalizationText", "no text for key '" + key + "'");
    reportedMissing_ = true;
    value = &key;
  }
  // Assigns only on a difference, so an unchanged label is not rewritten each frame.
  if (label->text != *value) label->text = *value;
}

void LocalizationText::fields(engine::Fields& f) { LH_FIELD(f, key); }

// Applies without comparing, because key is a listed field and may already equal the language
// before any picture has been set.
void LocalizationImage::start() { apply(LocalizationManager::GetInstance(world()).language()); }

void LocalizationImage::update() {
  const std::string& language = LocalizationManager::GetInstance(world()).language();
  if (language != key) apply(language);
}

void LocalizationImage::apply(const std::string& language) {
  // Set before the Image is looked up: update then sees no difference, and a missing Image is
  // reported once per language change instead of every frame.
  key = language;
  auto* image = getComponent<engine::Image>();
  if (!image) {
    world().reportError(this, "LocalizationImage", "the object has no Image");
    return;
  }
  if (language == "zh") image->setSprite(zh.name);
  if (language == "en") image->setSprite(en.name);
}

void LocalizationImage::fields(engine::Fields& f) {
  LH_FIELD(f, zh);
  LH_FIELD(f, en);
  LH_FIELD(f, key);
}

void ButtonMgr::changeLang() {
  GameSettings settings = settingsOf(world());
  const std::string next = settings.lang() == "zh" ? "en" : "zh";
  // Stored before GetInstance, so a manager first created by the next line already starts from the
  // new language.
  settings.setLang(next);
  LocalizationManager::GetInstance(world()).setLang(next);
}

void ButtonMgr::fields(engine::Fields& f) { LH_METHOD(f, changeLang); }

}  // namespace game
