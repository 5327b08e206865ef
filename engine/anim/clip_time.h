#pragma once
// Where a clip is at a given playing time, and which clip times a stretch of playing time passes.
// Playing time runs unbounded (negative speeds run it backwards); the wrap mode folds it into
// the clip.
#include <functional>

#include "engine/anim/animation_clip.h"

namespace engine {

// The clip time (0..length) shown at playing time `t`.
float clipTimeAt(WrapMode wrap, float length, double t);

// True when a clip with this wrap mode has run out at playing time `t` (only Once ends).
bool clipEnded(WrapMode wrap, float length, double t);

// Calls `hit(playingTime)` for every moment in the step from `from` to `to` at which the clip
// shows `eventTime`, in the order they are passed. The step includes `to` and excludes `from`,
// unless `includeFrom` (the first step of a fresh play, so an event at 0 fires).
void forEachPass(WrapMode wrap, float length, float eventTime, double from, double to, bool includeFrom,
                 const std::function<void(double)>& hit);

}  // namespace engine
