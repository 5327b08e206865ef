/*
 * Writes the book and key counts into their texts on each update, and shows a sign when the books
 * are complete.
 */
#include "game/interaction/item_counters.h"

#include <string>

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "game/common/scene_access.h"

namespace game {

void CountBooks::update() {
  bookText->text = std::to_string(books) + " / " + std::to_string(kAllBooks);
  // findAllBooks latches, so the sign is raised once although the count may still be 8 on later
  // updates.
  if (books == kAllBooks && !findAllBooks) {
    findAllBooks = true;
    allaBooksSkylt->setActive(true);
    writeField(*allaBooksSkylt, "TextInactivate", "travelDown", true);
  }
}

void CountBooks::fields(engine::Fields& f) {
  LH_FIELD(f, books);
  LH_FIELD(f, bookText);
  LH_FIELD(f, findAllBooks);
  LH_FIELD(f, allaBooksSkylt);
  LH_METHOD(f, countUpBooks);
}

void CountKeys::update() { componentOn<engine::Text>(keyCounterParent).text = std::to_string(keys); }

void CountKeys::fields(engine::Fields& f) {
  LH_FIELD(f, keys);
  LH_FIELD(f, keyCounterParent);
  LH_METHOD(f, countUpkeys);
  LH_METHOD(f, countDownkeys);
}

}  // namespace game
