#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/core/class_id.h"
#include "engine/core/frame_profiler.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/sequence_scheduler.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class SettingsStore;
class World;

// An engine subsystem (physics, navigation, animation, audio, input, widgets) that the world
// drives at fixed points of the frame.
class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame(World&) {}        // input snapshot, widget pointer dispatch
  virtual void fixedStep(World&, float) {}  // after every fixedUpdate of one step
  virtual void lateUpdate(World&) {}        // after updates and sequences: clips, tweens
  virtual void beginGui(World&) {}
  virtual void endGui(World&) {}
  virtual void sceneLoaded(World&) {}     // the new scene's objects are built and awake
  virtual void sceneUnloading(World&) {}  // before a scene's objects are destroyed
};

// Owns the scene, the clocks, the random source, the sequences and the systems, and runs the
// frame in this order:
//   1. systems' beginFrame (input, widget clicks: clicks only set latches)
//   2. zero or more fixed steps from the game-time accumulator, each: pending starts, every
//      fixedUpdate, systems' fixedStep (physics, agents, trigger callbacks), then sequences
//      waiting for a physics step
//   3. pending starts, then every update
//   4. due sequences and delayed calls, in the order they were started
//   5. systems' lateUpdate (animation sampling and events, widget fades)
//   6. the immediate-mode pass: every onGUI between the systems' beginGui / endGui
//   7. deferred destroys, then a pending scene load
// Components are always visited in creation order. An exception escaping a callback or a
// sequence ends only that callback or sequence; it is counted in errorCount() every time and
// logged the first time its message is seen, so a fault repeated every frame is one log line.
class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  SequenceScheduler& sequences() { return sequences_; }

  // One frame of `realSeconds` (the wall-clock frame time; the runner passes a constant).
  void frame(float realSeconds);
  void runFrames(int count, float realSeconds) {
    for (int i = 0; i < count; ++i) frame(realSeconds);
  }

  // The first system that is an S; remembered per class, so asking every frame is cheap.
  template <class S>
  S* system() const {
    const ClassId id = classId<S>();
    if (id < systemByClass_.size() && systemByClass_[id].known) return static_cast<S*>(systemByClass_[id].system);
    S* found = nullptr;
    for (auto& s : systems_)
      if (auto* typed = dynamic_cast<S*>(s.get())) {
        found = typed;
        break;
      }
    rememberSystem(id, found);
    return found;
  }
  template <class S, class... Args>
  S* addSystem(Args&&... args) {
    auto s = std::make_unique<S>(std::forward<Args>(args)...);
    S* raw = s.get();
    systems_.push_back(std::move(s));
    systemByClass_.clear();
    return raw;
  }
  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

  // Calls fn after `delay` seconds (game time unless realtime); `alive` (if given) must still
  // exist then, or the call is dropped.
  void invoke(float delay, std::function<void()> fn, std::weak_ptr<void> alive = {}, bool realtime = false);

  // Runs fn, reporting any exception it throws; `what` names the callback in the log.
  bool guard(const Component* c, const char* what, const std::function<void()>& fn);
  // Reports the exception being handled (call from inside a catch block).
  void reportException(const Component* c, const char* what);
  // Reports a fault that is not an exception: counted, and logged once per distinct line.
  void reportError(const Component* c, const char* what, const std::string& message);

  // Scene changes are applied at the end of the frame by the installed loader.
  using SceneLoader = std::function<void(World&, const std::string&)>;
  void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  void loadScene(std::string name) { pendingScene_ = std::move(name); }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  // Applies a pending load now (tests and the runner use this before the first frame).
  void applyPendingSceneLoad();
  // Told after each load, with the scene's build index (the scene-loaded event).
  void onSceneLoaded(std::function<void(int)> listener) { sceneLoadedListeners_.push_back(std::move(listener)); }
  void notifySceneLoaded();

  SettingsStore* settings() const { return settings_; }
  void setSettings(SettingsStore* store) { settings_ = store; }

  // Sets when the program should stop (the game's quit button).
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  std::uint64_t errorCount() const { return errorCount_; }

  // Per-phase frame timings (nullptr: off, the default). Install or remove between frames.
  void setProfiler(FrameProfiler* profiler) { profiler_ = profiler; }
  FrameProfiler* profiler() const { return profiler_; }

  // For components: queue its start if it has not started (used by Component).
  void queueStart(Component* c);
  // For the scene: a new component joins the per-frame call lists (creation order).
  void registerComponent(Component* c);
  // For the scene: drops destroyed components from the call lists before they are freed.
  void forgetDestroyedComponents();

 private:
  void rememberSystem(ClassId id, void* system) const;
  void runPendingStarts();
  void runFixedStep();
  void runTimers();

  struct Timer {
    double due;
    bool realtime;
    std::uint64_t order;
    std::function<void()> fn;
    std::weak_ptr<void> alive;
    bool guarded;
  };

  Time time_;
  Random random_;
  std::unique_ptr<Scene> scene_;
  SequenceScheduler sequences_;
  std::vector<std::unique_ptr<System>> systems_;
  // system<S>() answers by class id; the pointer is already an S*.
  struct KnownSystem {
    void* system = nullptr;
    bool known = false;
  };
  mutable std::vector<KnownSystem> systemByClass_;
  // One list per callback, in creation order. A component whose class does not override the
  // callback leaves that list after its first call, so idle components cost nothing per frame.
  enum class Pass { Fixed, Update, Gui };
  template <Pass P>
  void runPass();
  std::vector<Component*> fixedList_, updateList_, guiList_;
  std::vector<Component*> pendingStarts_;
  std::vector<Timer> timers_;
  std::uint64_t timerOrder_ = 0;
  double accumulator_ = 0;
  SceneLoader sceneLoader_;
  std::string pendingScene_;
  std::vector<std::function<void(int)>> sceneLoadedListeners_;
  SettingsStore* settings_ = nullptr;
  bool quitRequested_ = false;
  std::uint64_t errorCount_ = 0;
  std::unordered_set<std::string> loggedErrors_;
  FrameProfiler* profiler_ = nullptr;
};

}  // namespace engine
