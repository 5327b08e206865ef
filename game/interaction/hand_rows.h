#pragma once
// What the hand button does on a looked-at thing, as one row per tag: the item it needs, the hint
// when that is missing, the effect, whether the item is used up. PickUp::applyHandRow applies a
// row: on every pass it offers the hand button and the aim ring (and the item's label); a press
// is consumed once, and then either the hint or the effect follows. The items the hand takes are
// rows of the same shape that need nothing, with taking the item as their effect; the targets
// that break the shape get an effect of their own, not a copy of the frame.
#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
struct RaycastHit;
}

namespace game {

class PickUp;
struct HandRow;

using HandEffect = void (PickUp::*)(const HandRow&, const engine::RaycastHit&);

struct HandRow {
  std::string_view tag{};
  // Hand models (as kHeldItems names them), any one of which serves; the first one held is the
  // one used. None: the target acts by hand.
  std::array<std::string_view, 2> needs{};
  std::string_view hint{};           // shown on a press without the item; empty: none
  HandEffect effect = nullptr;       // on a press with it
  bool usedUp = false;               // the item used leaves the hand
  bool clearsLatches = false;        // pickUp and dropObject are cleared and the ring hidden
  bool keepsPressWithItem = false;   // with the item in hand the press waits for the item's own button
  HandEffect whenMissing = nullptr;  // besides the hint (a locked sound, a clip)
  HandEffect everyPass = nullptr;    // a target with a frame of its own: called on every pass instead
  std::size_t item = 0;              // an item row: its row in kHeldItems
  int label = -1;                    // an item row: its name text in kNameTexts, -1 for none

  bool needsItem() const { return !needs[0].empty(); }
};

}  // namespace game
