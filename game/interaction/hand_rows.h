#pragma once
// What the hand button does on a looked-at thing, as one row per tag: the item it needs, the hint
// when that is missing, the effect, whether the item is used up. PickUp::applyHandRow applies a
// row: on every pass it offers the hand button and the aim ring (and the item's label); a press
// is consumed once, and then either the hint or the effect follows. The items the hand takes are
// rows of the same shape that need nothing, with taking the item as their effect.
//
// A target's effect is written as data (TargetSteps: what happens to the looked-at object, which
// objects are shown or hidden, which clips play, which flags of other components are set, which
// sound plays); only the targets whose behaviour breaks that shape add an effect of their own,
// which runs after the steps.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/ref.h"

namespace engine {
struct RaycastHit;
class Object;
}  // namespace engine

namespace game {

class PickUp;
struct HandRow;

using HandEffect = void (PickUp::*)(const HandRow&, const engine::RaycastHit&);
// A scene object or a sound PickUp holds a reference to.
using ObjectField = engine::Ref<engine::Object> PickUp::*;
using SoundField = engine::SoundName PickUp::*;

// An object shown (on) or hidden.
struct Switch {
  ObjectField object = nullptr;
  bool on = true;
};

// A clip played (or stopped) on the legacy animation of a referenced object.
struct ClipOn {
  ObjectField object = nullptr;
  std::string_view clip{};
  bool stop = false;
};

// A public field of another subsystem's component, written by name through the scene access
// helpers: the component `type` on the object `holder` refers to.
struct FlagWrite {
  enum class Kind {
    SetTrue,  // a bool becomes true
    AddOne,   // a count grows by 1
    Call,     // `field` names an operation of the component, which is called
  };
  ObjectField holder = nullptr;
  std::string_view type{};
  std::string_view field{};
  Kind kind = Kind::SetTrue;
};

// The tag a used target takes: it is no longer interactive.
inline constexpr std::string_view kUntagged = "Untagged";

struct TargetSteps {
  std::string_view clip{};   // played on the looked-at object
  bool falls = false;        // its body stops being kinematic
  bool colliderOff = false;  // its collider is disabled
  std::string_view retag{};  // its new tag (kUntagged, or what it becomes); empty: it keeps its own
  bool destroyed = false;    // it is removed from the house
  std::array<Switch, 3> switches{};
  std::array<ClipOn, 2> clips{};
  std::array<FlagWrite, 3> writes{};
  ObjectField fallsToo = nullptr;    // another body set free
  ObjectField removed = nullptr;     // another object removed from the house
  ObjectField turnsGreen = nullptr;  // a lamp whose material colour becomes green
  SoundField sound = nullptr;        // one-shot on PickUp's own source
};

// Besides the hint, a press without the item can answer with a sound and a clip.
struct MissingReply {
  SoundField sound = nullptr;
  ClipOn clip{};
};

struct HandRow {
  std::string_view tag{};
  // Hand models (as kHeldItems names them), any one of which serves; the first one held is the
  // one used. None: the target acts by hand.
  std::array<std::string_view, 2> needs{};
  std::string_view hint{};          // shown on a press without the item; empty: none
  MissingReply missing{};           // besides the hint
  TargetSteps does{};               // on a press with it
  HandEffect effect = nullptr;      // on a press with it, after `does`: what the steps cannot say
  bool usedUp = false;              // the item used leaves the hand
  bool clearsLatches = false;       // pickUp and dropObject are cleared and the ring hidden
  bool keepsPressWithItem = false;  // with the item in hand the press waits for the item's own button
  bool ringOnly = false;            // the hand button is left to another component
  HandEffect everyPass = nullptr;   // a target with a frame of its own: called on every pass instead
  std::size_t item = 0;             // an item row: its row in kHeldItems
  int label = -1;                   // an item row: its name text in kNameTexts, -1 for none

  bool needsItem() const { return !needs[0].empty(); }
};

}  // namespace game
