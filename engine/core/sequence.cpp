/*
 * Moves control between nested coroutines and records what a suspended one is waiting for. A
 * parent and the children it awaits share one SequenceState, whose resumePoint names the innermost
 * coroutine, so the scheduler resumes there directly instead of going through the root.
 */
#include "engine/core/sequence.h"

#include <exception>

#include "engine/core/world.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void Sequence::promise_type::unhandled_exception() {
  if (state) {
    state->failed = true;
    // Runs inside the handler for the body's exception, which reportException rethrows to read its
    // message.
    state->world->reportException(state->host, "sequence");
  }
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // A child hands control back to its parent, unless the sequence failed: then it all ends.
  if (p.continuation && p.state && !p.state->failed) {
    // Moves off this frame before the parent continues, because the parent may then destroy the
    // finished child.
    p.state->resumePoint = p.continuation;
    return p.continuation;
  }
  // Control returns to the scheduler's resume(), which frees the frames.
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->resumePoint = handle_;
  return handle_;
}

void SequenceState::suspendOn(std::coroutine_handle<> at, WaitKind k) {
  resumePoint = at;
  kind = k;
  suspendFrame = world->time().frameCount;
  suspendStep = world->time().fixedStepCount;
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle h) {
  SequenceState& s = *h.promise().state;
  s.suspendOn(h, kind);
  const Time& t = s.world->time();
  // The deadline is absolute: wait(0.5f) at game time 10 stores 10.5.
  if (kind == WaitKind::GameTime) s.until = t.time + seconds;
  if (kind == WaitKind::RealTime) s.until = t.unscaledTime + seconds;
  if (kind == WaitKind::Until) s.predicate = std::move(predicate);
}

bool SequenceHandle::running() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped;
}

void SequenceHandle::await_suspend(Sequence::Handle h) const noexcept {
  SequenceState& s = *h.promise().state;
  s.suspendOn(h, WaitKind::Other);
  // Held weakly, so the wait also ends once the other state is gone.
  s.other = state_;
}

}  // namespace engine
