#pragma once
// Which trigger pairs overlap, step to step, and the events that follow from the difference.
#include <compare>
#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

// Creation order of both sides: (object id, collider serial) of the trigger, then of the other.
struct OverlapKey {
  std::uint64_t triggerObject = 0, triggerSerial = 0, otherObject = 0, otherSerial = 0;
  friend auto operator<=>(const OverlapKey&, const OverlapKey&) = default;
};

struct Overlap {
  OverlapKey key;
  Collider* trigger = nullptr;
  Collider* other = nullptr;
  // Each side's entry count into the world when the pair was seen; stale events are dropped.
  std::uint32_t triggerGeneration = 0, otherGeneration = 0;
};

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
  TriggerPhase phase;
  Overlap pair;
};

class TriggerTracker {
 public:
  // Takes the pairs overlapping after this step (any order, each once) and returns the step's
  // events: enters, then stays, then exits, each in key order.
  std::vector<TriggerEvent> update(std::vector<Overlap> found);
  // A collider left the world: its pairs end without an exit.
  void forget(std::uint64_t serial);
  void forgetPair(std::uint64_t a, std::uint64_t b);
  std::size_t overlapCount() const { return current_.size(); }

 private:
  std::vector<Overlap> current_;  // sorted by key
};

}  // namespace engine::detail
