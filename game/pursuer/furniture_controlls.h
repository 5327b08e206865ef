#pragma once
// Puts fallen furniture back. A fallen piece has settled with "(Clone)" after its name; the
// tidy-up replaces it with a fresh copy at the piece's home and gives the copy the plain name.
#include <array>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/template.h"

namespace game {

class furnitureControlls final : public engine::Component {
  COMPONENT_TYPE(furnitureControlls)

 public:
  static constexpr std::size_t kPieces = 26;

  struct Piece {
    engine::Template original;
    engine::Ref<engine::Object> home;
  };
  // In the order the tidy-up walks them (see the table in furniture_controlls.cpp).
  std::array<Piece, kPieces> pieces;

  // For each piece with a fallen copy: replace it, wait 0.5 s, rename. Pieces that have not
  // fallen are skipped without waiting; a piece the scene gives no template is skipped too.
  engine::Sequence cleanUp();

  void fields(engine::Fields& f) override;
};

}  // namespace game
