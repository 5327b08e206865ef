/*
 * Drives the simulation one frame at a time and contains errors thrown by component code. frame()
 * advances the clocks, runs the fixed steps the elapsed game time calls for, then update,
 * sequences and timers, late update and GUI; destruction and scene loading come last, when those
 * passes are over. Components enter the pass lists through registerComponent(), and a pass calls
 * one only while it is live and started. Exceptions from component callbacks and timers are
 * counted and logged, and the rest of the pass goes on.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/assert.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

World::World(std::uint64_t seed) : random_(seed), scene_(std::make_unique<Scene>(*this)), sequences_(*this) {}

World::~World() {
  // Sequences reference components; end them before the scene goes.
  sequences_.stopAll(nullptr);
  // The scene goes while the systems still exist, so teardown of its objects does not run after
  // theirs.
  scene_.reset();
  systems_.clear();
}

void World::reportException(const Component* c, const char* what) {
  try {
    // Rethrows the exception being handled to learn its type, so this may be called only from
    // inside a catch block; with no current exception the program terminates.
    throw;
  } catch (const std::exception& e) {
    reportError(c, what, e.what());
  } catch (...) {
    reportError(c, what, "unknown exception");
  }
}

void World::reportError(const Component* c, const char* what, const std::string& message) {
  ++errorCount_;
  std::string where = c ? std::string(c->typeName()) + " on '" + c->object().path() + "'" : std::string("engine");
  std::string line = log::concat(what, " of ", where, ": ", message);
  // The set holds whole lines, so the same failure on another object is logged separately, while
  // errorCount_ rises for every one.
  if (loggedErrors_.insert(line).second) log::warning(line, " (repeats are counted, not logged)");
}

bool World::guard(const Component* c, const char* what, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    reportException(c, what);
  }
  return false;
}

void World::rememberSystem(ClassId id, void* system) const {
  // The class id is the index, so the table grows to id + 1 slots: id 5 needs six.
  if (systemByClass_.size() <= id) systemByClass_.resize(id + 1);
  systemByClass_[id] = {system, true};
}

void World::queueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  pendingStarts_.push_back(c);
}

void World::runPendingStarts() {
  // Starts may create objects that queue more starts; those run in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    // Cleared before the checks so that a component skipped here can be queued again.
    c->startQueued_ = false;
    if (c->started_ || !c->live_) continue;  // switched off before its start: queued again on enable
    // Set before the call, so a start() that throws is not tried again and the component still
    // gets its updates.
    c->started_ = true;
    guard(c, "start", [c] { c->start(); });
  }
  pendingStarts_.clear();
}

void World::invoke(float delay, std::function<void()> fn, std::weak_ptr<void> alive, bool realtime) {
  // An empty pointer also reads as expired, so this flag tells a timer without an owner from one
  // whose owner has died since.
  bool guarded = !alive.expired();
  double now = realtime ? time_.unscaledTime : time_.time;
  timers_.push_back({now + std::max(0.0f, delay), realtime, timerOrder_++, std::move(fn), std::move(alive), guarded});
}

void World::runTimers() {
  if (timers_.empty()) return;
  // Due timers in the order they were set; ones set now wait at least until next frame.
  std::vector<Timer> due;
  auto notDue = [&](const Timer& t) {
    double now = t.realtime ? time_.unscaledTime : time_.time;
    return t.due > now + 1e-6;
  };
  // Due timers are moved out before any of them runs, because a callback may call invoke() and
  // grow timers_. The partition is stable, which keeps both groups in the order they were set.
  auto split = std::stable_partition(timers_.begin(), timers_.end(), notDue);
  due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
  timers_.erase(split, timers_.end());
  for (auto& t : due) {
    // Tested just before each call, since an earlier timer in this batch may have destroyed the
    // owner.
    if (t.guarded && t.alive.expired()) continue;
    guard(nullptr, "delayed call", t.fn);
  }
}

void World::registerComponent(Component* c) {
  // Joins all three lists; runPass() later drops it from those whose idle flag is set.
  fixedList_.push_back(c);
  updateList_.push_back(c);
  guiList_.push_back(c);
}

void World::forgetDestroyedComponents() {
  // The lists hold raw pointers, so this has to run before the destroyed components are freed.
  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(fixedList_, gone);
  std::erase_if(updateList_, gone);
  std::erase_if(guiList_, gone);
}

template <World::Pass P>
void World::runPass() {
  auto& list = P == Pass::Fixed ? fixedList_ : P == Pass::Update ? updateList_ : guiList_;
  constexpr const char* what = P == Pass::Fixed ? "fixedUpdate" : P == Pass::Update ? "update" : "onGUI";
  auto idle = [](const Component* c) {
    return P == Pass::Fixed ? c->noFixedUpdate_ : P == Pass::Update ? c->noUpdate_ : c->noGui_;
  };
  bool shed = false;
  // Components created during the pass are appended and wait for the next one.
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    // Copied out of the list because the callback may append components and reallocate it.
    Component* c = list[i];
    if (!c->live_ || !c->started_) continue;
    try {
      if constexpr (P == Pass::Fixed)
        c->fixedUpdate();
      else if constexpr (P == Pass::Update)
        c->update();
      else
        c->onGUI();
    } catch (...) {
      reportException(c, what);
    }
    shed |= idle(c);
  }
  // Erasing waits until the loop is over, as removal would shift the indices still to be visited.
  if (shed) std::erase_if(list, idle);
}

void World::runFixedStep() {
  LH_ASSERT(!time_.inFixedStep, "fixed steps do not nest (frame() called from inside a callback?)");
  time_.inFixedStep = true;
  float frameDelta = time_.deltaTime;
  // Callbacks that read deltaTime get the step length here; the frame's own value is put back at
  // the end.
  time_.deltaTime = time_.fixedDeltaTime;
  time_.fixedTime += time_.fixedDeltaTime;
  ++time_.fixedStepCount;
  {
    ProfileScope phase(profiler_, FramePhase::FixedUpdate);
    runPendingStarts();
    runPass<Pass::Fixed>();
  }
  // Physics, agents and sprays time themselves.
  for (auto& s : systems_) s->fixedStep(*this, time_.fixedDeltaTime);
  {
    ProfileScope phase(profiler_, FramePhase::Sequences);
    // Follows the systems' step so that a sequence waiting on nextFixedStep() sees its results.
    sequences_.resumeFixed();
  }
  time_.deltaTime = frameDelta;
  time_.inFixedStep = false;
}

void World::frame(float realSeconds) {
  // Held locally so that beginFrame() and endFrame() reach the same profiler even if the member
  // changes in between.
  FrameProfiler* profiler = profiler_;
  if (profiler) profiler->beginFrame();
  float real = std::clamp(realSeconds, 0.0f, Time::kMaxFrameTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = real;
  // A negative time scale counts as 0, so game time can stall but not run backwards.
  time_.deltaTime = real * std::max(0.0f, time_.timeScale);
  time_.unscaledTime += real;
  time_.time += time_.deltaTime;

  {
    ProfileScope phase(profiler, FramePhase::Input);
    for (auto& s : systems_) s->beginFrame(*this);
  }

  accumulator_ += time_.deltaTime;
  int steps = 0;
  const double step = time_.fixedDeltaTime;
  // The small slack lets a step run when rounding leaves the accumulator just short of it.
  while (accumulator_ + 1e-7 >= step && steps < Time::kMaxStepsPerFrame) {
    runFixedStep();
    accumulator_ -= step;
    ++steps;
  }
  // After a long stall, drop what the step cap could not cover rather than spiral.
  if (accumulator_ >= step) accumulator_ = std::fmod(accumulator_, step);
  // The slack above can leave a tiny negative remainder.
  if (accumulator_ < 0) accumulator_ = 0;

  {
    ProfileScope phase(profiler, FramePhase::Update);
    runPendingStarts();
    runPass<Pass::Update>();
  }
  {
    ProfileScope phase(profiler, FramePhase::Sequences);
    sequences_.resumeDue();
    runTimers();
  }
  {
    ProfileScope phase(profiler, FramePhase::LateUpdate);
    for (auto& s : systems_) s->lateUpdate(*this);
  }
  {
    ProfileScope phase(profiler, FramePhase::Gui);
    for (auto& s : systems_) s->beginGui(*this);
    runPass<Pass::Gui>();
    for (auto& s : systems_) s->endGui(*this);
  }
  {
    ProfileScope phase(profiler, FramePhase::Destroys);
    scene_->flushDestroyed();
  }
  {
    ProfileScope phase(profiler, FramePhase::SceneLoad);
    applyPendingSceneLoad();
  }
  if (profiler) profiler->endFrame();
}

void World::applyPendingSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  // Emptied before the loader runs, so a load requested from inside it is kept for the next frame.
  pendingScene_.clear();
  if (!sceneLoader_) {
    log::error("no scene loader installed; cannot load '", name, "'");
    return;
  }
  sceneLoader_(*this, name);
}

void World::notifySceneLoaded() {
  // Systems hear of the new scene first, so listeners run after the systems have handled it.
  for (auto& s : systems_) s->sceneLoaded(*this);
  int index = scene_->buildIndex();
  for (auto& l : sceneLoadedListeners_) l(index);
}

}  // namespace engine
