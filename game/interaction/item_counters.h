#pragma once
// Counters the scene's wiring calls: books found (a sign shows once all eight are) and keys.
#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class CountBooks final : public engine::Component {
  COMPONENT_TYPE(CountBooks)

 public:
  static constexpr int kAllBooks = 8;

  int books = 0;
  engine::Ref<engine::Text> bookText;
  bool findAllBooks = false;
  engine::Ref<engine::Object> allaBooksSkylt;  // the sign, whose TextInactivate slides it down

  void countUpBooks() { ++books; }
  void update() override;
  void fields(engine::Fields& f) override;
};

class CountKeys final : public engine::Component {
  COMPONENT_TYPE(CountKeys)

 public:
  int keys = 0;
  engine::Ref<engine::Object> keyCounterParent;  // carries the text

  void countUpkeys() { ++keys; }
  void countDownkeys() { --keys; }
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
