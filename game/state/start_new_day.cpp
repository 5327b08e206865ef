#include "game/state/start_new_day.h"

#include <iterator>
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
  startNewDay::Fade fade;
  const char* routine;
  engine::Ref<engine::Image> startNewDay::*image;
  engine::Ref<engine::Object> startNewDay::*holder;
};
using Fade = startNewDay::Fade;
constexpr FadeMember kFadeMembers[] = {
    {Fade::Text1, "FadeText1", &startNewDay::day1, &startNewDay::day1Text},
    {Fade::Text2, "FadeText2", &startNewDay::day2, &startNewDay::day2Text},
    {Fade::Text3, "FadeText3", &startNewDay::day3, &startNewDay::day3Text},
    {Fade::Text4, "FadeText4", &startNewDay::day4, &startNewDay::day4Text},
    {Fade::Text5, "FadeText5", &startNewDay::day5, &startNewDay::day5Text},
    {Fade::Text5LD, "FadeText5LD", &startNewDay::day5LastDay, &startNewDay::day5LastDayText},
    {Fade::Text6, "FadeText6", &startNewDay::day6, &startNewDay::day6Text},
    {Fade::Joy, "FadeJoy", &startNewDay::joystickTexture, nullptr},
};
// Rows are looked up by the enum's value: one per value, in its order.
constexpr bool fadeRowsInEnumOrder() {
  for (std::size_t i = 0; i < std::size(kFadeMembers); ++i)
    if (static_cast<std::size_t>(kFadeMembers[i].fade) != i) return false;
  return std::size(kFadeMembers) == static_cast<std::size_t>(Fade::Joy) + 1;
}
static_assert(fadeRowsInEnumOrder(), "kFadeMembers must have one row per Fade, in the enum's order");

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
    {kNormal, true, false, true, false, true},  {kEasy, false, false, true, false, true},
    {kHard, true, false, false, false, false},  {kExtreme, false, true, false, false, false},
    {kPractice, true, false, true, true, true},
};
constexpr bool oneSetupPerDifficulty() {
  for (std::size_t i = 0; i < std::size(kDifficultySetups); ++i)
    if (kDifficultySetups[i].diffData != static_cast<int>(i)) return false;
  return std::size(kDifficultySetups) == kPractice + 1;
}
static_assert(oneSetupPerDifficulty(), "kDifficultySetups must have one row per difficulty, in DiffData order");

// The layouts are listed in fields() one line each, and no layout is longer than its array.
constexpr bool layoutsFit() {
  for (int size : startNewDay::kLayoutSizes)
    if (size < 1 || static_cast<std::size_t>(size) > std::tuple_size_v<decltype(startNewDay::layouts)::value_type>)
      return false;
  return startNewDay::kLayoutSizes.size() == std::tuple_size_v<decltype(startNewDay::layouts)>;
}
static_assert(layoutsFit(), "kLayoutSizes must give one length per layout, each within the layout's array");
static_assert(startNewDay::kLayoutSizes.size() == 5, "startNewDay::fields lists OP1..OP5; add a line for a new layout");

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

void startNewDay::start() { opening_ = startSequence(opening()); }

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
  firstWakeUp();
  blackScreenTexture->crossFadeAlpha(0, 6, true);
  co_await wait(11);

  // 10-11. Control goes to the player.
  firstGetUp();
  co_await fade(Fade::Joy, 0, 0.5f);
  handOverControls();
}

void startNewDay::firstWakeUp() {
  openingStep_ = OpeningStep::WakingUp;
  GameSettings settings = settingsOf(world());
  titleObject(Fade::Text1).setActive(false);
  animationHolder->crossFade("PlayerInBed");
  setActive(kliverUrBedLjud, true);
  const bool nightmare = settings.nightMareOnOff() == 1;
  setActive(bloodHanging, nightmare);
  setActive(rats, nightmare);
  if (settings.musicOn()) setActive(nightmare ? musicHolderNightmare : musicHolder, true);
}

void startNewDay::firstGetUp() {
  openingStep_ = OpeningStep::GettingUp;
  getUp();
  clipPlaneHolder->farClipPlane = 40;
  setActive(joystick, true);
}

void startNewDay::skipOpening() {
  if (!opening_.running()) return;
  stopSequence(opening_);
  // What the steps still to come would have left: the title gone, the ambience up, the wake-up
  // clip at its end, the screen clear, the player up and in control.
  fadeTextSpeed = 1;
  componentOn<backgroundSound>(soundHolder2).raiseAtOnce();
  if (openingStep_ == OpeningStep::Waiting) firstWakeUp();
  animationHolder->tick(animationHolder->length("PlayerInBed") + engine::ClipPlayerComponent::kDefaultFadeLength);
  blackScreenTexture->setAlpha(0);
  if (openingStep_ == OpeningStep::WakingUp) firstGetUp();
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
  for (int item = 0; item < kLayoutSizes[index]; ++item)
    setActive(layouts[index][static_cast<std::size_t>(item)], true);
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
  LH_FIELD(f, daysCounter);
  LH_FIELD(f, fadeTextSpeed);
  LH_FIELD(f, RandomNR);
  LH_FIELD(f, RandomNRTavelbitar);
  LH_FIELD(f, tavelbit1);
  LH_FIELD(f, tavelbit2);
  LH_FIELD(f, tavelbit3);
  LH_FIELD(f, tavelbit4);
  LH_FIELD(f, allaTavelbitarOnPlace);
  LH_FIELD(f, vesslinAppeard);
  LH_FIELD(f, vesslinMomAppeard);
  LH_FIELD(f, blackScreenTexture);
  LH_FIELD(f, day1);
  LH_FIELD(f, day2);
  LH_FIELD(f, day3);
  LH_FIELD(f, day4);
  LH_FIELD(f, day5);
  LH_FIELD(f, day6);
  LH_FIELD(f, day5LastDay);
  LH_FIELD(f, day1Text);
  LH_FIELD(f, day2Text);
  LH_FIELD(f, day3Text);
  LH_FIELD(f, day4Text);
  LH_FIELD(f, day5Text);
  LH_FIELD(f, day6Text);
  LH_FIELD(f, day5LastDayText);
  LH_FIELD(f, animationHolder);
  LH_FIELD(f, playerInBed);
  LH_FIELD(f, Player);
  LH_FIELD(f, clipPlaneHolder);
  LH_FIELD(f, playerCam);
  LH_FIELD(f, joystick);
  LH_FIELD(f, joystickTexture);
  LH_FIELD(f, joystickRingTexture);
  LH_FIELD(f, crouchButton);
  LH_FIELD(f, optionButton);
  LH_FIELD(f, allBedButtons);
  LH_FIELD(f, mittPrick);
  LH_FIELD(f, Morga);
  LH_FIELD(f, MorgaEye);
  LH_FIELD(f, MorgaEyeColor);
  LH_FIELD(f, doorRoom1);
  LH_FIELD(f, doorRoom2);
  LH_FIELD(f, gameController);
  LH_FIELD(f, soundHolder);
  LH_FIELD(f, soundHolder2);
  LH_FIELD(f, musicHolder);
  LH_FIELD(f, musicHolderNightmare);
  LH_FIELD(f, kliverUrBedLjud);
  LH_FIELD(f, haveToLeaveText);
  LH_FIELD(f, bloodscreen);
  LH_FIELD(f, bloodOnBed);
  LH_FIELD(f, bloodHanging);
  LH_FIELD(f, rats);
  LH_FIELD(f, KnarrandeGolv);
  LH_FIELD(f, KnarrandeGolvExtreme);
  // OP1, OP1_2 .. OP1_7, OP2, OP2_2 .. OP2_5 and so on, each layout as long as it is.
  using engine::Numbering;
  engine::numberedFields<"OP1", Numbering::BareFirst>(f, layouts[0], kLayoutSizes[0]);
  engine::numberedFields<"OP2", Numbering::BareFirst>(f, layouts[1], kLayoutSizes[1]);
  engine::numberedFields<"OP3", Numbering::BareFirst>(f, layouts[2], kLayoutSizes[2]);
  engine::numberedFields<"OP4", Numbering::BareFirst>(f, layouts[3], kLayoutSizes[3]);
  engine::numberedFields<"OP5", Numbering::BareFirst>(f, layouts[4], kLayoutSizes[4]);
  LH_FIELD(f, tavla);
  LH_FIELD(f, tavelBitPlace1);
  LH_FIELD(f, tavelBitPlace2);
  LH_FIELD(f, tavelBitPlace3);
  LH_FIELD(f, playerGetExtraDay);
  LH_FIELD(f, Teddy);
  LH_FIELD(f, TeddyPos);
  LH_FIELD(f, MorgaMessage);
  f.method("newDay", [this] { startSequence(newDay()); });
}

}  // namespace game
