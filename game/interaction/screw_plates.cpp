/*
 * Watches a plate's screw flags and drops the plate once they are all set. The flags are set from
 * outside through the field list, and the ScrewNBort operations registered there start the delayed
 * removal of a single screw. update polls the flags, latches skruvBorta and starts the fall.
 */
#include "game/interaction/screw_plates.h"

#include <algorithm>
#include <string>

#include "engine/core/fields.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
// The numbered field and operation names, made once: the field list keeps pointers to them.
template <std::size_t N>
struct Names {
  std::array<std::string, N> flag, screw, bort;
  Names() {
    // With i = 0 this makes "skruv1", "Screw1" and "Screw1Bort".
    for (std::size_t i = 0; i < N; ++i) {
      const std::string n = std::to_string(i + 1);
      flag[i] = "skruv" + n;
      screw[i] = "Screw" + n;
      bort[i] = "Screw" + n + "Bort";
    }
  }
};
}  // namespace

template <std::size_t Screws>
void ScrewPlate<Screws>::update() {
  if (skruvBorta || !std::all_of(skruv.begin(), skruv.end(), [](bool out) { return out; })) return;
  // Latched before the sequence starts, or the next frame would start a second fall.
  skruvBorta = true;
  startSequence(plattaFaller());
}

template <std::size_t Screws>
engine::Sequence ScrewPlate<Screws>::screwBort(std::size_t n) {
  co_await engine::wait(kScrewGoneAfter);
  destroy(&*Screw[n - 1]);
}

template <std::size_t Screws>
engine::Sequence ScrewPlate<Screws>::plattaFaller() {
  co_await engine::wait(kPlateFallsAfter);
  auto* body = getComponent<engine::Rigidbody>();
  if (!body) throw engine::MissingReference("the screw plate " + name() + " has no body to fall");
  body->isKinematic = false;
}

template <std::size_t Screws>
void ScrewPlate<Screws>::fields(engine::Fields& f) {
  // Static, so the c_str pointers handed out below stay valid; each screw count gets its own
  // table.
  static const Names<Screws> names;
  for (std::size_t i = 0; i < Screws; ++i) {
    f(names.flag[i].c_str(), skruv[i]);
    f(names.screw[i].c_str(), Screw[i]);
  }
  LH_FIELD(f, skruvBorta);
  for (std::size_t i = 0; i < Screws; ++i)
    f.method(names.bort[i].c_str(), [this, i] { startSequence(screwBort(i + 1)); });
}

// The member definitions live in this .cpp, so another screw count needs its own line here.
template class ScrewPlate<2>;
template class ScrewPlate<4>;

}  // namespace game
