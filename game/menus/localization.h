#pragma once
// The interface in two languages. One manager per run owns the string table and the current
// language; texts and images on the interface ask it for their content every frame, so a change
// of language shows on the next frame without reloading the scene.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/menus/string_table.h"

namespace game {

inline constexpr const char* kStringTablePath = "My/lang";

// The language a channel starts in: English for the overseas channel, Chinese for all others.
std::string languageForChannel(std::string_view channel);

// Lives with the world, so it outlasts scene changes and the table is read once a run.
class LocalizationManager final : public engine::System {
 public:
  // The world's manager, made on first use: reads the table, stores the channel's language
  // when none is stored yet, then applies the stored language. A missing table or broken lines
  // are reported to the world once; the entries that did load stay usable.
  static LocalizationManager& GetInstance(engine::World& world);

  LocalizationManager(engine::World& world, StringTable table);

  // The text of `key` in the current language ("zh" picks Chinese, anything else English);
  // none when the table lacks the key.
  std::optional<std::string> GetValue(std::string_view key) const;
  // The same without a copy, for the texts that ask every frame; null when the table lacks it.
  const std::string* find(std::string_view key) const;
  // Makes `lang` current and stores it.
  void setLang(const std::string& lang);
  const std::string& language() const { return language_; }

 private:
  engine::World& world_;
  StringTable table_;
  std::string language_ = "zh";
};

// Keeps its object's Text at the table's text for `key`. A key the table lacks shows the key
// itself, so the gap is visible and named, and is reported once.
class LocalizationText final : public engine::Component {
  COMPONENT_TYPE(LocalizationText)

 public:
  std::string key = " ";

  // Also when shown again: a label the game shows after a switch must not show the old words
  // for a frame. (The first showing waits for start, when the key is set.)
  void onEnable() override;
  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void apply();
  bool started_ = false;
  bool reportedMissing_ = false;
};

// Shows the Chinese or the English picture on its object's Image. `key` holds the language
// last applied; a language other than "zh" and "en" leaves the picture as it is.
class LocalizationImage final : public engine::Component {
  COMPONENT_TYPE(LocalizationImage)

 public:
  engine::SpriteName zh, en;
  std::string key;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  void apply(const std::string& language);
};

// The language button: Chinese becomes English, anything else Chinese. The choice lasts until
// the next start, when the start-up notice applies the channel's language again.
class ButtonMgr final : public engine::Component {
  COMPONENT_TYPE(ButtonMgr)

 public:
  void changeLang();
  void fields(engine::Fields& f) override;
};

}  // namespace game
