#pragma once
// Where the last noise happened. Every noise calls the pursuer and leaves a marker object that
// she walks to; the marker is found by name, so at most one carries the current name and the one
// it replaced carries the old name until something removes it. Every noise in the house goes
// through makeNoise, so the three cases live in one place.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/template.h"

namespace game {

class EnemyAIMorga;

namespace noise {

inline constexpr std::string_view kMarkerName = "TempNavObjects(Clone)";
inline constexpr std::string_view kOldMarkerName = "TempNavObjects(Clone)Old";
// How long a replaced marker stays when its source removes it.
inline constexpr float kOldMarkerLinger = 0.5f;

// What to do when only a superseded marker is left (no current one).
enum class OnlyOld {
  Remove,           // destroy it; this noise leaves no marker of its own
  RemoveAndCreate,  // destroy it and mark this noise
};

// Which of the protocol's three cases happened.
enum class Placed {
  Replaced,    // a current marker got the old name; a new one was made
  OldRemoved,  // only an old marker was there; it went (and a new one was made with RemoveAndCreate)
  Fresh,       // no marker at all; a new one was made
};

struct Placement {
  Placed how = Placed::Fresh;
  engine::Object* marker = nullptr;  // the new marker, nullptr when this noise made none
};

struct NoiseCall {
  bool clearTimerSearch = true;     // timerSearch = 0
  bool clearResetSafeTimer = true;  // resetSafeTimer = false: her patrol give-up restarts for this noise
  OnlyOld onlyOld = OnlyOld::Remove;
  // After replacing a marker, wait kOldMarkerLinger and destroy the old one. Without it the old
  // marker stays until her patrol clears the noise objects.
  bool removeReplacedLater = true;
};

// Raises her hearing flag and clears the search she may be in.
void callPursuer(EnemyAIMorga& pursuer, const NoiseCall& call);

// The marker step alone, at `source`'s position and rotation.
Placement placeMarker(engine::Component& source, const engine::Template& markerTemplate, OnlyOld onlyOld);

// One noise: calls the pursuer, places the marker and, when the call asks for it and a marker was
// replaced, removes the old one kMarkerLinger later. `placed` runs as soon as the marker step is
// done (before the wait), for what a source does right after its marker (a sound). Run it with
// co_await from a source's own sequence or with startSequence: either way everything up to the
// wait happens at once.
engine::Sequence makeNoise(engine::Component& source, EnemyAIMorga& pursuer, engine::Template markerTemplate,
                           NoiseCall call, std::function<void(const Placement&)> placed = {});

}  // namespace noise
}  // namespace game
