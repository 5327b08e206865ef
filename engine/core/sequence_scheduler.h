#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/sequence.h"

namespace engine {

class Component;
class World;

// The running sequences of a world, in start order.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(World& world) : world_(world) {}
  ~SequenceScheduler();

  SequenceHandle start(Component* host, Sequence sequence);
  void stop(const SequenceHandle& handle);
  void stopAll(const Component* host);

  // Resume phase: every sequence whose wait is over (game, real, frame, predicate, other).
  void resumeDue();
  // After each physics step: sequences that wait for one.
  void resumeFixed();

  std::size_t runningCount() const;

 private:
  void resume(const std::shared_ptr<SequenceState>& s);
  void finish(const std::shared_ptr<SequenceState>& s);
  bool due(const SequenceState& s) const;
  void compact();

  World& world_;
  std::vector<std::shared_ptr<SequenceState>> running_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
