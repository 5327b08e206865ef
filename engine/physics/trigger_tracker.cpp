/*
 * Turns the overlapping trigger pairs of each step into enter, stay and exit events by comparing
 * them with the pairs kept from the update before. The kept list is the only state. Forgetting
 * takes pairs out of it, so the next update has no exit to report for them and reports an enter if
 * they are found again.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

namespace engine::detail {

std::vector<TriggerEvent> TriggerTracker::update(std::vector<Overlap> found) {
  auto byKey = [](const Overlap& a, const Overlap& b) { return a.key < b.key; };
  std::sort(found.begin(), found.end(), byKey);
  std::vector<TriggerEvent> enters, stays, exits;
  // Both lists are sorted: walk them together.
  std::size_t i = 0, j = 0;
  while (i < found.size() || j < current_.size()) {
    if (j == current_.size() || (i < found.size() && found[i].key < current_[j].key)) {
      enters.push_back({TriggerPhase::Enter, found[i++]});
    } else if (i == found.size() || current_[j].key < found[i].key) {
      // The exit carries the stored overlap, so its pointers and generations date from the earlier
      // step.
      exits.push_back({TriggerPhase::Exit, current_[j++]});
    } else {
      stays.push_back({TriggerPhase::Stay, found[i++]});
      ++j;
    }
  }
  // Already sorted, as the next walk needs. With 1 and 3 kept and 3 and 5 found, this step gives
  // enter 5, stay 3, exit 1.
  current_ = std::move(found);
  enters.insert(enters.end(), stays.begin(), stays.end());
  enters.insert(enters.end(), exits.begin(), exits.end());
  return enters;
}

void TriggerTracker::forget(std::uint64_t serial) {
  std::erase_if(current_,
                [&](const Overlap& o) { return o.key.triggerSerial == serial || o.key.otherSerial == serial; });
}

void TriggerTracker::forgetPair(std::uint64_t a, std::uint64_t b) {
  std::erase_if(current_, [&](const Overlap& o) {
    return (o.key.triggerSerial == a && o.key.otherSerial == b) || (o.key.triggerSerial == b && o.key.otherSerial == a);
  });
}

}  // namespace engine::detail
