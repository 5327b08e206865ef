// The next morning after a day end, the teddy put back, and the game over when no day is left.
#include <iterator>

#include "engine/anim/animation.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller_new.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/enemy_eye.h"
#include "game/state/background_sound.h"
#include "game/state/player_dead.h"
#include "game/state/start_new_day.h"

namespace game {

using engine::Sequence;
using engine::wait;
using Fade = startNewDay::Fade;

namespace {

// What each new day brings. Day 5 shows the last-day title instead when the run cannot go on.
struct DayRow {
  int day;
  Fade title;
  engine::Ref<engine::Object> startNewDay::*relock;  // locked again, except in Practice
  const char* wakeClip;
  bool blood;
};
constexpr DayRow kDays[] = {
    {2, Fade::Text2, &startNewDay::doorRoom1, "PlayerInBed2", false},
    {3, Fade::Text3, &startNewDay::doorRoom2, "PlayerInBed3", false},
    {4, Fade::Text4, nullptr, "PlayerInBed2", true},
    {5, Fade::Text5, nullptr, "PlayerInBed", false},
    {6, Fade::Text6, nullptr, "PlayerInBed2", true},
};

// Day 7 never dawns: the counter reaching it is the game over.
constexpr int kGameOverDay = 7;
constexpr bool oneRowPerMorning() {
  for (std::size_t i = 0; i < std::size(kDays); ++i)
    if (kDays[i].day != static_cast<int>(i) + 2) return false;
  return std::size(kDays) == kGameOverDay - 2;
}
static_assert(oneRowPerMorning(), "kDays must have one row for each morning from day 2 to day 6, in order");

const DayRow* rowFor(float day) {
  for (const DayRow& row : kDays)
    if (static_cast<float>(row.day) == day) return &row;
  return nullptr;
}

constexpr engine::Color kMorgaEyeRest{0.588f, 0.588f, 0.588f, 1};

}  // namespace

Sequence startNewDay::newDay() {
  daysCounter += 1;
  if (daysCounter == kGameOverDay || (daysCounter == kGameOverDay - 1 && !allPiecesPlaced())) {
    gameOver();
    co_return;
  }
  const DayRow* row = rowFor(daysCounter);
  if (!row) co_return;
  const int diff = settingsOf(world()).diffData();

  // 1. The title fades in.
  Fade title = row->title;
  if (row->day == 5) {
    titleSound();
    // The last day unless the picture can still earn a sixth; day 4's speed still applies.
    if (diff == kHard || diff == kExtreme || !allPiecesPlaced()) title = Fade::Text5LD;
  } else {
    fadeTextSpeed = 3;
    titleSound();
  }
  co_await fade(title, 0, 1);

  // 2. ... and out again; day 5 puts the teddy back after its title, the others before.
  co_await wait(2);
  if (row->day != 5) co_await teddyReset();
  fadeTextSpeed = 1;
  componentOn<backgroundSound>(soundHolder2).fadeUp = true;
  co_await fade(title, 1, 0);
  titleObject(title).setActive(false);
  if (row->day == 5) co_await teddyReset();

  // 3. The day's own set-up, then the wake-up.
  if (row->relock && diff != kPractice) (this->*row->relock)->setTag("innerdoorLocked");
  if (row->blood) {
    setActive(bloodscreen, true);
    setActive(bloodOnBed, true);
  }
  wakeUp(row->wakeClip);
  co_await wait(11);

  // 4. Up on his feet; days 2 and 3 change how he walks.
  getUp();
  if (row->day == 2) {
    setActive(haveToLeaveText, true);
    setWalkingStyle(true, false);
  } else if (row->day == 3) {
    setWalkingStyle(false, true);
  }
  setActive(joystick, true);
  co_await fade(Fade::Joy, 0, 0.5f);

  // 5. Control goes back to the player; the pursuer starts the day fresh.
  handOverControls();
  setActive(allBedButtons, true);
  EnemyAIMorga& morga = componentOn<EnemyAIMorga>(Morga);
  // A day that ended with him in the duct ended without his way out, which gives her eyes back.
  setActive(MorgaEye, true);
  componentOn<EnemyEye>(MorgaEye).seeRange = 200;
  morga.timerBed = 0;
  morga.playerNearMorga = false;
  morga.playerHaveTeddy = false;
  MorgaEyeColor->material().color = kMorgaEyeRest;
  morga.playerHiding = false;
  morga.morgaInBastu = false;
  morga.bastuTimer = 15;
  morga.bastuDoorTimer = 20;
  morga.bastuTimeOff = false;
}

// The movement controller and the footsteps share the flags that pick the walking style.
void startNewDay::setWalkingStyle(bool secondDay, bool thirdDay) {
  if (auto* movement = optionalOn<FPSControllerNEW>(Player)) {
    movement->day2 = secondDay;
    movement->day3 = thirdDay;
  }
  if (auto* steps = optionalOn<Footsteps>(playerCam)) {
    steps->day2 = secondDay;
    steps->day3 = thirdDay;
  }
}

// A loose teddy (one the player carried and dropped) goes back to its place for the new day,
// until it has been put into the cradle.
Sequence startNewDay::teddyReset() {
  if (vesslinAppeard) co_return;
  engine::Object* loose = find("Teddy(Clone)");
  if (!loose) co_return;
  destroy(loose);
  engine::Transform& pose = TeddyPos->transform();
  instantiate(Teddy, pose.position(), pose.rotation());
  co_await wait(0.5f);
  if (engine::Object* fresh = find("Teddy(Clone)")) fresh->setName("Teddy");
}

// The three cutscenes take turns across runs; Practice has its own and leaves the turn alone.
void startNewDay::gameOver() {
  GameSettings settings = settingsOf(world());
  playerDead& dead = componentOn<playerDead>(gameController);
  if (settings.diffData() == kPractice) {
    dead.startSequence(dead.gameOverNoMorga());
    return;
  }
  switch (settings.diffGOsceneData()) {
    case 0:
      settings.setDiffGOsceneData(1);
      dead.startSequence(dead.startEndScene3());
      break;
    case 1:
      settings.setDiffGOsceneData(2);
      dead.startSequence(dead.startEndScene2());
      break;
    case 2:
      settings.setDiffGOsceneData(0);
      dead.startSequence(dead.startEndScene());
      break;
    default:
      break;  // no cutscene answers to it
  }
}

}  // namespace game
