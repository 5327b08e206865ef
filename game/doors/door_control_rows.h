#pragma once
// The door control's table: one row per tag the door ray acts on. A row says when the button
// shows, whether a press acts every frame or once per press, the clip played on the object hit,
// the control's sound, and what else happens; the few rows that break that shape have an effect.
#include <string_view>

#include "engine/core/assets.h"
#include "game/doors/open_doors.h"

namespace game {

enum class PressRule {
  EveryFrame,  // acts in every frame the press is pending (the clip keeps running)
  Once,        // acts once per press (sets playSound)
  Hide,        // "golv", "Untagged", "remoteLock": hide the button and drop the press
  OwnFrame,    // the effect shows, tests the press and acts by itself
};

struct DoorControlRow {
  std::string_view tag;
  PressRule press;
  const char* clip = nullptr;                     // played on the object hit
  engine::SoundName openDoors::*sound = nullptr;  // played on the control's own source
  void (openDoors::*effect)(engine::Object& hit) = nullptr;
  bool (openDoors::*shows)() const = nullptr;  // nullptr: the button always shows
  bool untagHit = false;                       // the object hit becomes "Untagged"
  bool hideAfter = false;                      // the button hides after the action
  bool clearPress = false;                     // the press is consumed
};

// The row for a tag, or nullptr for a tag outside the table (which changes nothing).
const DoorControlRow* doorControlRowFor(std::string_view tag);
// Every tag the table holds, for tests.
std::size_t doorControlRowCount();
const DoorControlRow& doorControlRow(std::size_t index);

}  // namespace game
