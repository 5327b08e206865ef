/*
 * Keeps started sequences in a list and resumes each one when its wait is over. start() runs a
 * body to its first wait; later, resumeDue() and resumeFixed() pick the entries that are ready and
 * pass them to resume(). Stopping a sequence whose code is on the stack only marks it; otherwise
 * finish() frees its frame at once. Finished entries stay listed until compact() or a full
 * stopAll() removes them, so the index loops stay valid while sequences start or stop others.
 */
#include "engine/core/sequence_scheduler.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

SequenceScheduler::~SequenceScheduler() { stopAll(nullptr); }

SequenceHandle SequenceScheduler::start(Component* host, Sequence sequence) {
  if (!sequence.valid()) return {};
  if (host && !host->isActiveAndEnabled()) return {};  // the Sequence's destructor frees the frame
  auto s = std::make_shared<SequenceState>();
  s->world = &world_;
  s->host = host;
  s->root = sequence.release();
  s->root.promise().state = s.get();
  s->resumePoint = s->root;
  s->id = nextId_++;
  // Listed before its first run, so a stopAll() made by the body itself already finds it.
  running_.push_back(s);
  resume(s);
  return SequenceHandle(s);
}

void SequenceScheduler::resume(const std::shared_ptr<SequenceState>& s) {
  // A finished sequence's frame is gone, and a running one is on the stack below us.
  LH_ASSERT(!s->finished && !s->running, "only a sequence that waits is resumed");
  s->kind = WaitKind::None;
  s->predicate = nullptr;
  s->running = true;
  ++depth_;
  s->resumePoint.resume();
  --depth_;
  s->running = false;
  // A child that threw leaves the root suspended rather than done, so the failed flag needs its
  // own test.
  if (s->failed || s->root.done() || s->stopped) finish(s);
}

void SequenceScheduler::finish(const std::shared_ptr<SequenceState>& s) {
  if (s->finished) return;
  s->finished = true;
  if (s->root) {
    // Destroying the root also frees the children it awaits, since their Sequence objects live in
    // its frame.
    s->root.destroy();
    s->root = {};
  }
}

void SequenceScheduler::stop(const SequenceHandle& handle) {
  auto s = handle.state().lock();
  if (!s || s->finished) return;
  s->stopped = true;
  // A sequence that stops itself ends at its next wait, when control is back here.
  if (!s->running) finish(s);
}

void SequenceScheduler::stopAll(const Component* host) {
  for (std::size_t i = 0; i < running_.size(); ++i) {
    // The copied pointer keeps the state alive even if the list reallocates during the call.
    auto s = running_[i];
    if (s->finished || (host && s->host != host)) continue;
    s->stopped = true;
    if (!s->running) finish(s);
  }
  if (!host && depth_ == 0) running_.clear();
}

bool SequenceScheduler::due(const SequenceState& s) const {
  const Time& t = world_.time();
  // A wait begun in frame 7 can end in frame 8 at the earliest.
  if (t.frameCount <= s.suspendFrame) return false;  // never in the frame the wait began
  switch (s.kind) {
    case WaitKind::GameTime:
      // The slack absorbs rounding: a deadline of 10.5 is met at 10.4999995.
      return t.time + 1e-6 >= s.until;
    case WaitKind::RealTime:
      return t.unscaledTime + 1e-6 >= s.until;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Until:
      return !s.predicate || s.predicate();
    case WaitKind::Other: {
      auto o = s.other.lock();
      return !o || o->finished || o->stopped;
    }
    // Fixed-step waits are left to resumeFixed(), which compares step counts instead of frames.
    case WaitKind::FixedStep:
    case WaitKind::None:
      return false;
  }
  return false;
}

void SequenceScheduler::resumeDue() {
  // Started during this pass: they ran to their first wait already and are not due yet.
  for (std::size_t i = 0, n = running_.size(); i < n; ++i) {
    auto s = running_[i];
    if (s->finished || s->running) continue;
    bool ready = false;
    try {
      ready = due(*s);
    } catch (...) {
      world_.reportException(s->host, "sequence wait condition");
      s->failed = true;
      finish(s);
      continue;
    }
    if (ready) resume(s);
  }
  compact();
}

void SequenceScheduler::resumeFixed() {
  const Time& t = world_.time();
  for (std::size_t i = 0, n = running_.size(); i < n; ++i) {
    auto s = running_[i];
    if (s->finished || s->running || s->kind != WaitKind::FixedStep) continue;
    if (t.fixedStepCount > s->suspendStep) resume(s);
  }
}

void SequenceScheduler::compact() {
  // A nested call must not shift entries under an outer loop's index.
  if (depth_ > 0) return;
  std::erase_if(running_, [](const std::shared_ptr<SequenceState>& s) { return s->finished; });
}

std::size_t SequenceScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
