#include "game/doors/door_control_rows.h"

#include <unordered_map>
#include <vector>

#include "game/doors/door_family.h"

namespace game {

namespace {

using C = openDoors;

// The rows that are not plain open/close clips of the door family.
const DoorControlRow kSpecialRows[] = {
    {"golv", PressRule::Hide},
    {"Untagged", PressRule::Hide},
    {"remoteLock", PressRule::Hide},
    // The door itself makes the rattle's sound.
    {"innerdoorLocked", PressRule::Once, "InnerdoorLocked"},
    {"smalldoorLocked", PressRule::Once, "SmallDoorLocked"},
    {"bakluckaLocked", PressRule::Once, nullptr, nullptr, &C::bootLocked},
    {"garageport", PressRule::OwnFrame, nullptr, nullptr, &C::garagePort},
    {"microdoor", PressRule::EveryFrame, "MicroDoorOpen", &C::microDoor, &C::microwave, nullptr, true},
    {"prisondoorlocked", PressRule::Once, "prisondoorLocked", &C::doorLockedLjud},
    {"fanhurt", PressRule::Once, nullptr, &C::fingerFan, &C::fanHurt, &C::fanNotHurt, false, true},
    {"window", PressRule::OwnFrame, nullptr, nullptr, &C::window, &C::notCrouching},
    {"giljotinspak", PressRule::Once, nullptr, &C::giljotinLjud, &C::guillotineLever, nullptr, true, true},
    {"secretdoorbutton", PressRule::Once, nullptr, &C::secretDoorButton, &C::secretDoorPress, nullptr, true, true},
    {"bastuspakOff", PressRule::Once, nullptr, &C::switchOnOff, &C::saunaSwitchOn},
    {"bastuspakOn", PressRule::Once, nullptr, &C::switchOnOff, &C::saunaSwitchOff},
    {"bastubomUppe", PressRule::Once, nullptr, &C::bastuBomNer, &C::saunaBarDown, &C::saunaDoorClosed, false, true,
     true},
    {"bastubomNere", PressRule::Once, nullptr, nullptr, &C::saunaBarUp, nullptr, false, true, true},
    {"brokencardoor", PressRule::Once, nullptr, &C::brokenCarDoor, &C::carDoorDrops, nullptr, true, true, true},
    {"handskfack", PressRule::Once, "handskfackOpen", &C::secretDoorButton, nullptr, nullptr, true, true, true},
    {"tavelspak", PressRule::Once, nullptr, nullptr, &C::paintingLever, nullptr, true, true, true},
};

struct Table {
  std::vector<DoorControlRow> rows;
  std::unordered_map<std::string_view, std::size_t> byTag;

  void add(const DoorControlRow& row) {
    // The first row of a tag holds: several members share the inner door's tags and clips.
    if (byTag.emplace(row.tag, rows.size()).second) rows.push_back(row);
  }
};

const Table& table() {
  static const Table built = [] {
    Table t;
    for (const DoorControlRow& row : kSpecialRows) t.add(row);
    // A closed member opens with its open clip, an open one closes with its close clip, played
    // in every frame of the press until the member retags itself "Untagged". The back door comes
    // after the inner door, so callers play the inner-door clips on it.
    for (const DoorMember* m : kDoorMembers) {
      t.add({m->closedTag, PressRule::EveryFrame, m->openClip});
      t.add({m->openTag, PressRule::EveryFrame, m->closeClip});
    }
    return t;
  }();
  return built;
}

}  // namespace

const DoorControlRow* doorControlRowFor(std::string_view tag) {
  const Table& t = table();
  auto it = t.byTag.find(tag);
  return it == t.byTag.end() ? nullptr : &t.rows[it->second];
}

std::size_t doorControlRowCount() { return table().rows.size(); }
const DoorControlRow& doorControlRow(std::size_t index) { return table().rows.at(index); }

}  // namespace game
