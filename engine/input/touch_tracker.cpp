/*
 * Keeps the list of current touches and updates it once a frame from queued finger events. advance
 * drops finished touches, runs each pending event through apply, and puts back those that apply
 * refuses because their finger already landed or lifted this frame. touches_, landedAt_ and marks_
 * share indices, so every insertion or removal must keep them in step.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <set>

namespace engine {

// The pointer goes into touches_ and holds only until advance changes the list.
const Touch* TouchTracker::find(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

int TouchTracker::freeFingerId() const {
  std::set<int> used;
  for (const Touch& t : touches_)
    if (!t.finished()) used.insert(t.fingerId);
  for (const FingerEvent& e : pending_)
    if (e.kind == FingerEvent::Kind::Down) used.insert(e.fingerId);
  int id = 0;
  while (used.count(id)) ++id;
  return id;
}

int TouchTracker::countTap(vec2 position, double now) const {
  if (!lastTap_) return 1;
  // The margin absorbs rounding: 1.3 - 1.0 comes out slightly above 0.3 in doubles and still
  // counts as in time.
  bool soon = now - lastTap_->liftedAt <= kTapInterval + 1e-9;
  bool near = glm::distance(position, lastTap_->position) <= kTapRadius;
  return soon && near ? lastTap_->count + 1 : 1;
}

bool TouchTracker::apply(const FingerEvent& e, double now) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  std::size_t i = static_cast<std::size_t>(it - touches_.begin());
  bool exists = it != touches_.end();
  // Moved is not busy, so several moves, or moves and then a lift, fit in one frame.
  bool busy = exists && (marks_[i] == Mark::Landed || marks_[i] == Mark::Lifted);

  switch (e.kind) {
    case FingerEvent::Kind::Down: {
      if (busy) return false;
      if (exists) return true;  // already down: a repeated landing changes nothing
      int taps = e.tapCount > 0 ? e.tapCount : countTap(e.position, now);
      touches_.push_back({e.fingerId, TouchPhase::Began, e.position, vec2(0.0f), taps});
      landedAt_.push_back(now);
      marks_.push_back(Mark::Landed);
      return true;
    }
    case FingerEvent::Kind::Move:
    case FingerEvent::Kind::Up: {
      if (!exists) return true;  // a stray event for a finger we never saw land
      if (busy) return false;
      Touch& t = *it;
      // Must come before the position is overwritten. Moves from x 10 to 13 and then to 18 add up
      // to 3 + 5 = 8.
      t.deltaPosition += e.delta ? *e.delta : e.position - t.position;
      t.position = e.position;
      if (e.kind == FingerEvent::Kind::Move) {
        marks_[i] = Mark::Moved;
        return true;
      }
      t.phase = TouchPhase::Ended;
      marks_[i] = Mark::Lifted;
      // A quick lift stores its count for countTap to build on; a long hold clears it, so the next
      // landing starts at 1.
      if (now - landedAt_[i] <= kTapMaxHold + 1e-9)
        lastTap_ = Tap{now, t.position, t.tapCount};
      else
        lastTap_.reset();
      return true;
    }
    case FingerEvent::Kind::Cancel: {
      if (!exists) return true;
      if (busy) return false;
      it->phase = TouchPhase::Canceled;
      marks_[i] = Mark::Lifted;
      lastTap_.reset();
      return true;
    }
  }
  return true;
}

void TouchTracker::advance(double now) {
  // Last frame's finished touches go; the rest start the frame unmoved.
  for (std::size_t i = touches_.size(); i-- > 0;) {
    if (!touches_[i].finished()) continue;
    touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
    landedAt_.erase(landedAt_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Rebuilt from scratch, which is why the loop above erases from the other two vectors only.
  marks_.assign(touches_.size(), Mark::None);
  for (Touch& t : touches_) t.deltaPosition = vec2(0.0f);

  std::deque<FingerEvent> later;
  std::set<int> waiting;  // once one event of a finger waits, the ones after it wait too
  // For down, move and up queued together, the down applies now while the move and the up wait;
  // the next frame takes both and shows Ended.
  for (const FingerEvent& e : pending_) {
    if (waiting.count(e.fingerId) || !apply(e, now)) {
      waiting.insert(e.fingerId);
      later.push_back(e);
    }
  }
  pending_ = std::move(later);

  for (std::size_t i = 0; i < touches_.size(); ++i) {
    if (marks_[i] == Mark::Landed || marks_[i] == Mark::Lifted) continue;
    // Measured per frame, not in total: a slow drag of 1 pixel a frame stays Stationary while its
    // position follows.
    bool moved = glm::length(touches_[i].deltaPosition) >= kStationaryThreshold;
    touches_[i].phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
  }
}

// Landings still in the queue vanish without a trace, as they never became touches.
void TouchTracker::cancelAll() {
  pending_.clear();
  for (const Touch& t : touches_)
    if (!t.finished()) pending_.push_back(FingerEvent::cancel(t.fingerId));
}

}  // namespace engine
