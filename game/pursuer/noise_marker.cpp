/*
 * Turns one noise into state on the pursuer plus a marker object that is looked up by name.
 * makeNoise sets her flags, places the marker and runs the callback without a pause; only then may
 * it wait to remove the superseded marker.
 */
#include "game/pursuer/noise_marker.h"

#include "game/pursuer/enemy_ai_morga.h"

namespace game::noise {

void callPursuer(EnemyAIMorga& pursuer, const NoiseCall& call) {
  pursuer.morgaHearObject = true;
  pursuer.startTimerSearch = false;
  pursuer.MorgaSearching = false;
  if (call.clearTimerSearch) pursuer.timerSearch = 0;
  if (call.clearResetSafeTimer) pursuer.resetSafeTimer = false;
}

Placement placeMarker(engine::Component& source, const engine::Template& markerTemplate, OnlyOld onlyOld) {
  const engine::Transform& at = source.transform();
  auto create = [&] { return source.instantiate(markerTemplate, at.position(), at.rotation()); };
  // Renamed before create() runs, so a lookup by the current name cannot land on the superseded
  // marker.
  if (engine::Object* current = source.find(kMarkerName)) {
    current->setName(std::string(kOldMarkerName));
    return {Placed::Replaced, create()};
  }
  if (engine::Object* old = source.find(kOldMarkerName)) {
    source.destroy(old);
    return {Placed::OldRemoved, onlyOld == OnlyOld::RemoveAndCreate ? create() : nullptr};
  }
  return {Placed::Fresh, create()};
}

// The template, call and callback are taken by value because the coroutine can outlive the
// caller's copies; source is a reference and is used again after the wait.
engine::Sequence makeNoise(engine::Component& source, EnemyAIMorga& pursuer, engine::Template markerTemplate,
                           NoiseCall call, std::function<void(const Placement&)> placed) {
  callPursuer(pursuer, call);
  const Placement placement = placeMarker(source, markerTemplate, call.onlyOld);
  if (placed) placed(placement);
  if (placement.how != Placed::Replaced || !call.removeReplacedLater) co_return;
  co_await engine::wait(kOldMarkerLinger);
  // By name, not the object renamed above: whichever marker is superseded now goes.
  source.destroy(source.find(kOldMarkerName));
}

}  // namespace game::noise
