#pragma once
// The hand holder's follow: it keeps its world offset from goFollow at once and turns after it
// with a lag, so the held models sway a little behind the view.
#include "engine/core/component.h"

namespace game {

class handObjectMoves final : public engine::Component {
  COMPONENT_TYPE(handObjectMoves)

 public:
  engine::vec3 vectOffset{0.0f};
  engine::Ref<engine::Object> goFollow;
  float speed = 3.0f;

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;
};

// Hand models draw after the house's opaque geometry, so walls never cut through them.
class InvinsibleObj final : public engine::Component {
  COMPONENT_TYPE(InvinsibleObj)

 public:
  static constexpr int kHandQueue = 2002;

  void start() override;
};

}  // namespace game
