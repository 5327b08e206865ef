#include "game/interaction/item_counters.h"

#include <string>

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "game/common/scene_access.h"

namespace game {

void CountBooks::update() {
  bookText->text = std::to_string(books) + " / " + std::to_string(kAllBooks);
  if (books == kAllBooks && !findAllBooks) {
    findAllBooks = true;
    allaBooksSkylt->setActive(true);
    writeField(*allaBooksSkylt, "TextInactivate", "travelDown", true);
  }
}

void CountBooks::fields(engine::Fields& f) {
  f("books", books);
  f("bookText", bookText);
  f("findAllBooks", findAllBooks);
  f("allaBooksSkylt", allaBooksSkylt);
  f.method("countUpBooks", [this] { countUpBooks(); });
}

void CountKeys::update() { componentOn<engine::Text>(keyCounterParent).text = std::to_string(keys); }

void CountKeys::fields(engine::Fields& f) {
  f("keys", keys);
  f("keyCounterParent", keyCounterParent);
  f.method("countUpkeys", [this] { countUpkeys(); });
  f.method("countDownkeys", [this] { countDownkeys(); });
}

}  // namespace game
