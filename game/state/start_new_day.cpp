#include "game/state/start_new_day.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/background_sound.h"
#include "game/state/morga_gone_text.h"
#include "game/state/sound_effects_player_in_bed.h"

namespace game {

using engine::Sequence;
using engine::wait;

namespace {

// The fade routines: which image each one fades and which object holds it (none for the
// joystick, which stays on).
struct FadeMember {
  const char* routine;
  engine::Ref<engine::Image> startNewDay::*image;
  engine::Ref<engine::Object> startNewDay::*holder;
};
constexpr FadeMember kFadeMembers[] = {
    {"FadeText1", &startNewDay::day1, &startNewDay::day1Text},
    {"FadeText2", &startNewDay::day2, &startNewDay::day2Text},
    {"FadeText3", &startNewDay::day3, &startNewDay::day3Text},
    {"FadeText4", &startNewDay::day4, &startNewDay::day4Text},
    {"FadeText5", &startNewDay::day5, &startNewDay::day5Text},
    {"FadeText5LD", &startNewDay::day5LastDay, &startNewDay::day5LastDayText},
    {"FadeText6", &startNewDay::day6, &startNewDay::day6Text},
    {"FadeJoy", &startNewDay::joystickTexture, nullptr},
};

const FadeMember& memberOf(startNewDay::Fade which) { return kFadeMembers[static_cast<int>(which)]; }

// Titles are an image with their words as text under it; both fade together.
void setTitleAlpha(engine::Image& image, float alpha) {
  image.setAlpha(alpha);
  std::vector<engine::Text*> words;
  image.object().getComponentsInChildren(words);
  for (engine::Text* t : words) t->color.a = alpha;
}

// What each difficulty switches at the start of a run. Empty: left as the scene has it.
struct DifficultySetup {
  int diffData;
  std::optional<bool> knarrandeGolv;
  bool knarrandeGolvExtreme;
  bool tavla;
  bool morgaMessage;
  bool placement;
};
constexpr DifficultySetup kDifficultySetups[] = {
    {kNormal, true, false, true, false, true},
    {kEasy, false, false, true, false, true},
    {kHard, true, false, false, false, false},
    {kExtreme, false, true, false, false, false},
    {kPractice, true, false, true, true, true},
};

// The scene's names of the layout objects, layout by layout.
constexpr const char* kLayoutFieldNames[] = {
    "OP1", "OP1_2", "OP1_3", "OP1_4", "OP1_5", "OP1_6", "OP1_7",
    "OP2", "OP2_2", "OP2_3", "OP2_4", "OP2_5",
    "OP3", "OP3_2", "OP3_3", "OP3_4", "OP3_5", "OP3_6",
    "OP4", "OP4_2", "OP4_3", "OP4_4", "OP4_5", "OP4_6", "OP4_7",
    "OP5", "OP5_2", "OP5_3", "OP5_4", "OP5_5", "OP5_6", "OP5_7",
};

}  // namespace

engine::Image& startNewDay::fadeImage(Fade which) { return *(this->*memberOf(which).image); }

engine::Object& startNewDay::titleObject(Fade which) { return *(this->*memberOf(which).holder); }

Sequence startNewDay::fade(Fade which, float startLevel, float endLevel) {
  // No write at t = 1: the routine ends as soon as it gets there.
  for (float t = 0; t < 1; t += time().deltaTime * fadeTextSpeed) {
    setTitleAlpha(fadeImage(which), startLevel + (endLevel - startLevel) * t);
    co_await engine::nextFrame();
  }
}

void startNewDay::start() { startSequence(opening()); }

Sequence startNewDay::opening() {
  GameSettings settings = settingsOf(world());

  // 1. The joystick's resting place.
  if (auto* rect = joystickTexture->getComponent<engine::RectTransform>())
    rect->setScreenPosition({250, 250});
  else
    joystickTexture->transform().setPosition({250, 250, 0});

  // 2-5. What this run looks like; chosen once and kept for every day.
  setUpByDifficulty(settings.diffData());
  switchOnItemLayout();
  if (daysCounter == 0) daysCounter = 1;
  engine::RenderSystem* render = engine::renderOf(world());
  if (!render) throw engine::MissingReference("no render system");
  render->fog.enabled = settings.fogEnabled();

  co_await wait(5);

  // 7-8. The first title.
  titleSound();
  co_await fade(Fade::Text1, 0, 1);
  co_await wait(2);
  fadeTextSpeed = 1;
  componentOn<backgroundSound>(soundHolder2).fadeUp = true;
  co_await fade(Fade::Text1, 1, 0);

  // 9. Waking up.
  titleObject(Fade::Text1).setActive(false);
  animationHolder->crossFade("PlayerInBed");
  setActive(kliverUrBedLjud, true);
  const bool nightmare = settings.nightMareOnOff() == 1;
  setActive(bloodHanging, nightmare);
  setActive(rats, nightmare);
  if (settings.musicOn()) setActive(nightmare ? musicHolderNightmare : musicHolder, true);
  blackScreenTexture->crossFadeAlpha(0, 6, true);
  co_await wait(11);

  // 10-11. Control goes to the player.
  getUp();
  clipPlaneHolder->farClipPlane = 40;
  setActive(joystick, true);
  co_await fade(Fade::Joy, 0, 0.5f);
  handOverControls();
}

void startNewDay::setUpByDifficulty(int diff) {
  for (const DifficultySetup& row : kDifficultySetups) {
    if (row.diffData != diff) continue;
    if (row.knarrandeGolvExtreme) setActive(KnarrandeGolvExtreme, true);
    if (row.knarrandeGolv) setActive(KnarrandeGolv, *row.knarrandeGolv);
    if (row.tavla) setActive(tavla, true);
    if (row.morgaMessage) setActive(MorgaMessage, true);
    if (row.placement) choosePicturePlacement();
  }
}

void startNewDay::choosePicturePlacement() {
  const int place = random().range(1, 3);
  RandomNRTavelbitar = static_cast<float>(place);
  const engine::Ref<engine::Object>* places[] = {&tavelBitPlace1, &tavelBitPlace2, &tavelBitPlace3};
  setActive(*places[place - 1], true);
}

// A fresh install draws a layout; after that each run takes the next one in the cycle.
void startNewDay::switchOnItemLayout() {
  GameSettings settings = settingsOf(world());
  int layout = settings.randomNR();
  if (layout == 0) {
    layout = random().range(1, 5);
    settings.setRandomNR(layout);
    RandomNR = static_cast<float>(layout);
  } else if (layout >= 1 && layout <= 5) {
    settings.setRandomNR(layout % 5 + 1);
  } else {
    return;  // a value no layout answers to: nothing is switched on, nothing stored
  }
  const auto index = static_cast<std::size_t>(layout - 1);
  for (int item = 0; item < kLayoutSizes[index]; ++item) setActive(layouts[index][static_cast<std::size_t>(item)], true);
}

void startNewDay::titleSound() { componentOn<SoundEffectsPlayerInBed>(soundHolder).startTextSound(); }

void startNewDay::wakeUp(const char* clip) {
  animationHolder->crossFade(clip);
  animationHolder->setSpeed("PlayerInBed", 1);  // the day end snapped it back at speed -50
  setActive(kliverUrBedLjud, true);
  blackScreenTexture->crossFadeAlpha(0, 6, true);
}

void startNewDay::getUp() {
  setActive(playerInBed, false);
  setActive(Player, true);
}

// The controls come back and the pursuer starts thinking again.
void startNewDay::handOverControls() {
  joystickTexture->setAlpha(0.5f);
  joystickRingTexture->setAlpha(0.5f);
  setActive(crouchButton, true);
  setActive(optionButton, true);
  componentOn<EnemyAIMorga>(Morga).setEnabled(true);
  setActive(mittPrick, true);
  setActive(kliverUrBedLjud, false);
}

void startNewDay::update() {
  if (allPiecesPlaced() && !allaTavelbitarOnPlace) {
    allaTavelbitarOnPlace = true;
    componentOn<MorgaGoneText>(playerGetExtraDay).textOnOff = true;
  }
}

void startNewDay::fields(engine::Fields& f) {
  f("daysCounter", daysCounter);
  f("fadeTextSpeed", fadeTextSpeed);
  f("RandomNR", RandomNR);
  f("RandomNRTavelbitar", RandomNRTavelbitar);
  f("tavelbit1", tavelbit1);
  f("tavelbit2", tavelbit2);
  f("tavelbit3", tavelbit3);
  f("tavelbit4", tavelbit4);
  f("allaTavelbitarOnPlace", allaTavelbitarOnPlace);
  f("vesslinAppeard", vesslinAppeard);
  f("vesslinMomAppeard", vesslinMomAppeard);
  f("blackScreenTexture", blackScreenTexture);
  f("day1", day1);
  f("day2", day2);
  f("day3", day3);
  f("day4", day4);
  f("day5", day5);
  f("day6", day6);
  f("day5LastDay", day5LastDay);
  f("day1Text", day1Text);
  f("day2Text", day2Text);
  f("day3Text", day3Text);
  f("day4Text", day4Text);
  f("day5Text", day5Text);
  f("day6Text", day6Text);
  f("day5LastDayText", day5LastDayText);
  f("animationHolder", animationHolder);
  f("playerInBed", playerInBed);
  f("Player", Player);
  f("clipPlaneHolder", clipPlaneHolder);
  f("playerCam", playerCam);
  f("joystick", joystick);
  f("joystickTexture", joystickTexture);
  f("joystickRingTexture", joystickRingTexture);
  f("crouchButton", crouchButton);
  f("optionButton", optionButton);
  f("allBedButtons", allBedButtons);
  f("mittPrick", mittPrick);
  f("Morga", Morga);
  f("MorgaEye", MorgaEye);
  f("MorgaEyeColor", MorgaEyeColor);
  f("doorRoom1", doorRoom1);
  f("doorRoom2", doorRoom2);
  f("gameController", gameController);
  f("soundHolder", soundHolder);
  f("soundHolder2", soundHolder2);
  f("musicHolder", musicHolder);
  f("musicHolderNightmare", musicHolderNightmare);
  f("kliverUrBedLjud", kliverUrBedLjud);
  f("haveToLeaveText", haveToLeaveText);
  f("bloodscreen", bloodscreen);
  f("bloodOnBed", bloodOnBed);
  f("bloodHanging", bloodHanging);
  f("rats", rats);
  f("KnarrandeGolv", KnarrandeGolv);
  f("KnarrandeGolvExtreme", KnarrandeGolvExtreme);
  std::size_t n = 0;
  for (std::size_t layout = 0; layout < layouts.size(); ++layout)
    for (int item = 0; item < kLayoutSizes[layout]; ++item) f(kLayoutFieldNames[n++], layouts[layout][static_cast<std::size_t>(item)]);
  f("tavla", tavla);
  f("tavelBitPlace1", tavelBitPlace1);
  f("tavelBitPlace2", tavelBitPlace2);
  f("tavelBitPlace3", tavelBitPlace3);
  f("playerGetExtraDay", playerGetExtraDay);
  f("Teddy", Teddy);
  f("TeddyPos", TeddyPos);
  f("MorgaMessage", MorgaMessage);
  f.method("newDay", [this] { startSequence(newDay()); });
}

}  // namespace game
