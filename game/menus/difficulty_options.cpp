/*
 * Maps drop-down positions to difficulty levels and back through one table, and keeps the stored
 * level, the mode flags and the description texts in step with the drop-down. At start the stored
 * level moves the drop-down; after that, each change goes from the drop-down through diffOptions
 * into the game settings. DiffEasyTextCheck reads the level back from those settings every frame,
 * so the two components need no reference to each other.
 */
#include "game/menus/difficulty_options.h"

#include <array>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "game/common/game_settings.h"

namespace game {

namespace {
// Drop-down positions, hardest first.
constexpr std::array<int, 5> kLevelAt{kExtreme, kHard, kNormal, kEasy, kPractice};
}  // namespace

// Position 0 gives kExtreme and 4 gives kPractice; -1 and 5 give nullopt. The range is tested
// first because the array's index operator does not check it.
std::optional<int> levelAtPosition(int position) {
  if (position < 0 || position >= static_cast<int>(kLevelAt.size())) return std::nullopt;
  return kLevelAt[position];
}

std::optional<int> positionOfLevel(int level) {
  for (std::size_t p = 0; p < kLevelAt.size(); ++p)
    if (kLevelAt[p] == level) return static_cast<int>(p);
  return std::nullopt;
}

void dropDownOptions::start() {
  // A pause may have left the time scale at 0.
  time().timeScale = 1;
  // Setting the value runs the change handler, which stores the same level back.
  if (auto position = positionOfLevel(settingsOf(world()).diffData())) dropdownOptions->setValue(*position);
}

void dropDownOptions::diffOptions() {
  const int position = dropdownOptions->value();
  auto level = levelAtPosition(position);
  if (!level) return;
  // Both arrays must keep the order of kLevelAt, since entry p stands for position p: position 2
  // leaves only normalModeOn true and only normaltext showing.
  std::array<bool*, 5> flags{&extremeModeOn, &hardModeOn, &normalModeOn, &easyModeOn, &practiseModeOn};
  std::array<engine::Object*, 5> texts{&*extremetext, &*hardtext, &*normaltext, &*easytext, &*practisetext};
  for (std::size_t p = 0; p < flags.size(); ++p) *flags[p] = static_cast<int>(p) == position;
  settingsOf(world()).chooseDifficulty(*level);
  for (std::size_t p = 0; p < texts.size(); ++p) texts[p]->setActive(static_cast<int>(p) == position);
}

void dropDownOptions::fields(engine::Fields& f) {
  LH_FIELD(f, easyModeOn);
  LH_FIELD(f, normalModeOn);
  LH_FIELD(f, hardModeOn);
  LH_FIELD(f, extremeModeOn);
  LH_FIELD(f, practiseModeOn);
  LH_FIELD(f, dropdownOptions);
  LH_FIELD(f, practisetext);
  LH_FIELD(f, easytext);
  LH_FIELD(f, normaltext);
  LH_FIELD(f, hardtext);
  LH_FIELD(f, extremetext);
  LH_METHOD(f, diffOptions);
}

void DiffEasyTextCheck::force(bool forcedOn) {
  for (engine::Toggle* t : {&*darkerToggle, &*extraLockToggle}) {
    // Unlocking never switches a toggle off, so both stay on after the level leaves Extreme until
    // something else changes them.
    if (forcedOn) t->setIsOn(true);
    t->setInteractable(!forcedOn);
  }
}

void DiffEasyTextCheck::start() { force(settingsOf(world()).fogOnExtreme() == 1); }

// A stored level outside the table takes neither branch and leaves the toggles as they were.
void DiffEasyTextCheck::update() {
  const int level = settingsOf(world()).diffData();
  if (level == kExtreme)
    force(true);
  else if (positionOfLevel(level))
    force(false);
}

void DiffEasyTextCheck::fields(engine::Fields& f) {
  LH_FIELD(f, darkerToggle);
  LH_FIELD(f, extraLockToggle);
}

}  // namespace game
