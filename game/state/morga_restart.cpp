/*
 * Counts down to the pursuer's return and puts her back at a random start pose. setTime() or
 * setTime2() loads timerCount, and update() runs it down while startTimer or startTimer2 is up.
 * bringBack() then moves her and clears the knock-out. Both flags share the one timerCount.
 */
#include "game/state/morga_restart.h"

#include <iterator>
#include <optional>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"

namespace game {

namespace {
// Seconds until she returns, by DiffData; Practice (and anything else) keeps the count as it is.
struct Countdown {
  float ordinary;
  float longer;
};
constexpr Countdown kCountdowns[] = {
    {30, 60},   // Normal
    {90, 120},  // Easy
    {0, 30},    // Hard
    {0, 15},    // Extreme
};
static_assert(std::size(kCountdowns) == kPractice, "one countdown row per difficulty below Practice, by DiffData");

std::optional<Countdown> countdownFor(int diff) {
  // Four rows give valid indexes 0 to 3, so 4 (Practice) or -1 yields nothing and timerCount is
  // left untouched.
  if (diff < 0 || diff >= static_cast<int>(std::size(kCountdowns))) return std::nullopt;
  return kCountdowns[diff];
}
}  // namespace

void morgaRestart::setTime() {
  if (auto c = countdownFor(settingsOf(world()).diffData())) timerCount = c->ordinary;
}

void morgaRestart::setTime2() {
  if (auto c = countdownFor(settingsOf(world()).diffData())) timerCount = c->longer;
}

void morgaRestart::update() {
  for (bool* running : {&startTimer, &startTimer2}) {
    if (!*running) continue;
    timerCount -= time().deltaTime;
    // A deadly fall ends the count whatever is left of it, but is noticed only while a timer flag
    // is up.
    if (timerCount < 0 || playerFallDead) {
      *running = false;
      bringBack();
    }
  }
}

void morgaRestart::bringBack() {
  // She is off during the move, so she is switched on already standing at the new pose.
  setActive(Morga, false);
  const int pose = random().range(1, 4);
  RandomNR = static_cast<float>(pose);
  // Poses count from 1 and the array from 0: pose 3 reads index 2. Only the position is taken, not
  // the rotation.
  Morga->transform().setPosition(MorgaStartPos[static_cast<std::size_t>(pose - 1)]->transform().position());
  setActive(Morga, true);
  setActive(MorgaBody, true);
  // Left set, it would cut the next countdown short on its first frame.
  playerFallDead = false;
  noArrow();
}

void morgaRestart::noArrow() {
  setActive(MorgaEyeLock, false);
  componentOn<EnemyAIMorga>(Morga).noArrow();
}

void morgaRestart::fields(engine::Fields& f) {
  LH_FIELD(f, Morga);
  LH_FIELD(f, MorgaBody);
  LH_FIELD(f, MorgaEyeLock);
  engine::numberedFields<"MorgaStartPos">(f, MorgaStartPos);
  LH_FIELD(f, timerCount);
  LH_FIELD(f, startTimer);
  LH_FIELD(f, startTimer2);
  LH_FIELD(f, RandomNR);
  LH_FIELD(f, playerFallDead);
  LH_METHOD(f, setTime);
  LH_METHOD(f, setTime2);
  LH_METHOD(f, noArrow);
}

}  // namespace game
