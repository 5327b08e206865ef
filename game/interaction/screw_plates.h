#pragma once
// The plates held by screws: each screw taken out with the screwdriver (a target row) sets its
// flag and starts its removal; when every screw is out the plate waits a moment and falls. One
// behaviour, two plates: two screws inside the house, four on the garage wall.
#include <array>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace game {

template <std::size_t Screws>
class ScrewPlate : public engine::Component {
 public:
  static constexpr float kScrewGoneAfter = 0.8f;
  static constexpr float kPlateFallsAfter = 1.0f;

  std::array<bool, Screws> skruv{};                         // skruv1..: the screw is out
  std::array<engine::Ref<engine::Object>, Screws> Screw{};  // Screw1..: the screw's object
  bool skruvBorta = false;                                  // every screw is out: the plate falls

  void update() override;
  void fields(engine::Fields& f) override;
  // ScrewNBort: waits, then removes screw n (1-based).
  engine::Sequence screwBort(std::size_t n);
  engine::Sequence plattaFaller();
};

class skruvplatta final : public ScrewPlate<2> {
  COMPONENT_TYPE(skruvplatta)
};

class skruvplattaOutside final : public ScrewPlate<4> {
  COMPONENT_TYPE(skruvplattaOutside)
};

}  // namespace game
