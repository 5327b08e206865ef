#pragma once
// The real house, loaded fresh with a fresh settings store, and the day cycle's handles in it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/common/game_settings.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "game/state/player_dead.h"
#include "game/state/start_new_day.h"
#include "tests/support/test_world.h"

namespace day_cycle_scenario {

// The first morning hands over control this long after the house is entered.
constexpr double kHandOver = 22.0;

class House {
 public:
  // Settings written by `prepare` are in the store before the house starts.
  template <class Prepare>
  explicit House(Prepare prepare, std::uint64_t seed = 1) : tw_(std::make_unique<testing_support::TestWorld>(seed)) {
    game::GameSettings settings(tw_->settings());
    prepare(settings);
    enter();
  }
  House() : House([](game::GameSettings&) {}) {}

  // Loads the house (again, for the next run in the same store) and finds its handles.
  void enter() {
    tw_->loadScene("Scene");
    days = &component<game::startNewDay>("GameController");
    end = &component<game::endDay>("GameController");
    dead = &component<game::playerDead>("GameController");
    morga = &component<game::EnemyAIMorga>("MorgaParent");
  }

  testing_support::TestWorld& tw() { return *tw_; }
  game::GameSettings settings() { return game::GameSettings(tw_->settings()); }
  double now() const { return tw_->time().unscaledTime; }
  void runUntil(double t) { tw_->run(t - now()); }

  engine::Object& at(const std::string& path) {
    engine::Object* o = tw_->scene().findPath(path);
    if (!o) throw std::runtime_error("the house has no " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error(path + " has no " + T::kTypeName);
    return *c;
  }

  // A day end started directly, as a capture starts it, and played through its 7 s.
  void endTheDay() {
    end->startSequence(end->EndDay());
    tw_->run(7.0);
  }

  game::startNewDay* days = nullptr;
  game::endDay* end = nullptr;
  game::playerDead* dead = nullptr;
  game::EnemyAIMorga* morga = nullptr;

 private:
  std::unique_ptr<testing_support::TestWorld> tw_;
};

}  // namespace day_cycle_scenario
