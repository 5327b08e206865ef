#pragma once
// Works out each frame's touches from the finger events queued since the last frame.
//
// - A finger gets one phase per frame. Events that would give it a second one (a lift in the
//   frame it landed, a landing in the frame it lifted) wait for the next frame, in order, so a
//   tap scripted as down-and-up at one instant is Began in one frame and Ended in the next.
// - Several moves in one frame add up to one movement.
// - Stationary: a finger that moved less than kStationaryThreshold pixels since the last frame
//   (so the tremble of a held finger does not count as moving). Its position still updates.
// - Tap count: a touch that lands within kTapInterval real seconds and kTapRadius pixels of
//   where the previous tap lifted counts one up from it; anything else starts at 1. A touch held
//   longer than kTapMaxHold, or canceled, is not a tap. A source may state the count instead.
// - Touches are listed in the order they landed; a finished one is dropped the frame after.
#include <deque>
#include <optional>
#include <vector>

#include "engine/input/finger_event.h"
#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
 public:
  static constexpr float kStationaryThreshold = 2.0f;  // pixels per frame
  static constexpr double kTapInterval = 0.3;          // seconds from a lift to the next landing
  static constexpr float kTapRadius = 40.0f;           // pixels
  static constexpr double kTapMaxHold = 0.5;           // seconds a tap may stay down

  void queue(const FingerEvent& event) { pending_.push_back(event); }
  // Builds the touches of the frame starting at `now` (real seconds).
  void advance(double now);
  // Drops anything queued and cancels every finger (Canceled in the next frame worked out).
  void cancelAll();

  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* find(int fingerId) const;
  // The smallest id that is neither down nor about to land.
  int freeFingerId() const;

 private:
  struct Tap {
    double liftedAt;
    vec2 position;
    int count;
  };
  enum class Mark { None, Landed, Moved, Lifted };
  bool apply(const FingerEvent& e, double now);  // false: it waits for the next frame
  int countTap(vec2 position, double now) const;

  std::vector<Touch> touches_;
  std::vector<double> landedAt_;  // parallel to touches_
  std::vector<Mark> marks_;       // parallel to touches_, this frame's change
  std::deque<FingerEvent> pending_;
  std::optional<Tap> lastTap_;
};

}  // namespace engine
