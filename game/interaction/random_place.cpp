/*
 * Turns on one randomly chosen object out of a list of places; the subclasses supply only the
 * names, which serve as field names and set how many places there are.
 */
#include "game/interaction/random_place.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

namespace {
constexpr const char* kKeyPlaces[] = {"keyPlace1", "keyPlace2", "keyPlace3"};
constexpr const char* kKofotPlaces[] = {"kofotPlace1", "kofotPlace2", "kofotPlace3"};
constexpr const char* kDunkPlaces[] = {"dunkPlace1", "dunkPlace2", "dunkPlace3", "dunkPlace4"};
}  // namespace

void RandomPlace::start() {
  // The number counts from 1: a 2 turns on places[1], for the key keyPlace2. The others are not
  // turned off, so they must start inactive.
  number = random().range(1, static_cast<int>(placeNames().size()));
  places[static_cast<std::size_t>(number - 1)]->setActive(true);
}

void RandomPlace::fields(engine::Fields& f) {
  LH_FIELD(f, number);
  const auto names = placeNames();
  for (std::size_t i = 0; i < names.size(); ++i) f(names[i], places[i]);
}

std::span<const char* const> RandomKeyPlace::placeNames() const { return kKeyPlaces; }
std::span<const char* const> RandomKofotPlace::placeNames() const { return kKofotPlaces; }
std::span<const char* const> RandomDunkPlace::placeNames() const { return kDunkPlaces; }

}  // namespace game
