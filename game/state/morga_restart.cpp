#include "game/state/morga_restart.h"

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

std::optional<Countdown> countdownFor(int diff) {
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
    if (timerCount < 0 || playerFallDead) {
      *running = false;
      bringBack();
    }
  }
}

void morgaRestart::bringBack() {
  setActive(Morga, false);
  const int pose = random().range(1, 4);
  RandomNR = static_cast<float>(pose);
  Morga->transform().setPosition(MorgaStartPos[static_cast<std::size_t>(pose - 1)]->transform().position());
  setActive(Morga, true);
  setActive(MorgaBody, true);
  playerFallDead = false;
  noArrow();
}

void morgaRestart::noArrow() {
  setActive(MorgaEyeLock, false);
  componentOn<EnemyAIMorga>(Morga).noArrow();
}

void morgaRestart::fields(engine::Fields& f) {
  f("Morga", Morga);
  f("MorgaBody", MorgaBody);
  f("MorgaEyeLock", MorgaEyeLock);
  f("MorgaStartPos1", MorgaStartPos[0]);
  f("MorgaStartPos2", MorgaStartPos[1]);
  f("MorgaStartPos3", MorgaStartPos[2]);
  f("MorgaStartPos4", MorgaStartPos[3]);
  f("timerCount", timerCount);
  f("startTimer", startTimer);
  f("startTimer2", startTimer2);
  f("RandomNR", RandomNR);
  f("playerFallDead", playerFallDead);
  f.method("setTime", [this] { setTime(); });
  f.method("setTime2", [this] { setTime2(); });
  f.method("noArrow", [this] { noArrow(); });
}

}  // namespace game
