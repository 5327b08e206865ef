#pragma once
// Timed sequences: C++20 coroutines that a component starts and the world resumes between
// frames. A numbered list of steps with waits reads as straight-line code:
//
//   Sequence Door::swing() {
//     anim->play("open");
//     co_await wait(0.5f);     // game time: stalls while the time scale is 0
//     setTag("open");
//   }
//
// Rules (the world keeps them):
// - Starting runs the body synchronously up to its first wait.
// - A wait never ends in the frame it began in, even wait(0): it resumes next frame at the
//   earliest, in the resume phase after every update.
// - `co_await other()` runs a child sequence inline on the same host and continues when it
//   finishes; `co_await handle` waits for a sequence started separately.
// - A sequence stops (its frame is destroyed at its current wait) when its host component is
//   disabled or destroyed, or the host's object goes inactive. A sequence that throws ends there.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Component;
class World;
struct SequenceState;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;  // the parent awaiting this child, if any
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&& other) noexcept;
  ~Sequence();

  // Awaiting a Sequence runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool valid() const { return bool(handle_); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// What a suspended sequence is waiting for.
enum class WaitKind { None, GameTime, RealTime, NextFrame, FixedStep, Until, Other };

struct SequenceState {
  World* world = nullptr;
  Component* host = nullptr;
  Sequence::Handle root;
  std::coroutine_handle<> resumePoint;  // innermost suspended coroutine
  WaitKind kind = WaitKind::None;
  double until = 0;
  std::int64_t suspendFrame = 0;
  std::int64_t suspendStep = 0;
  std::function<bool()> predicate;
  std::weak_ptr<SequenceState> other;
  std::uint64_t id = 0;
  bool running = false;
  bool stopped = false;
  bool failed = false;
  bool finished = false;

  void suspendOn(std::coroutine_handle<> at, WaitKind k);
};

// A weak handle to a started sequence.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
  // Still running: started, not finished, not stopped.
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::weak_ptr<SequenceState>& state() const { return state_; }

  // co_await handle: wait until that sequence is over.
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<SequenceState> state_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time (scaled; stalls under time scale 0).
inline detail::WaitAwaiter wait(float seconds) { return {WaitKind::GameTime, seconds, {}}; }
// Seconds of real time (ignores the time scale).
inline detail::WaitAwaiter waitRealtime(float seconds) { return {WaitKind::RealTime, seconds, {}}; }
inline detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes right after the next physics step (fixed updates, physics and triggers done).
inline detail::WaitAwaiter nextFixedStep() { return {WaitKind::FixedStep, 0, {}}; }
// Tested once per frame, from the next frame on.
inline detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return {WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace engine
