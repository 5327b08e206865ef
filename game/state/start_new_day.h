#pragma once
// The day controller of the house: the first morning at creation, the next morning after each
// day end (newDay), the title fades, the extra-day watcher and the game-over rule.
#include <array>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/template.h"

namespace engine {
class Animation;
class Camera;
class Image;
class MeshRenderer;
}  // namespace engine

namespace game {

class startNewDay final : public engine::Component {
  COMPONENT_TYPE(startNewDay)

 public:
  // The images the fade routines fade; FadeText1..FadeText6, FadeText5LD and FadeJoy are one
  // routine over this list.
  enum class Fade { Text1, Text2, Text3, Text4, Text5, Text5LD, Text6, Joy };

  float daysCounter = 0;  // 0 in the scene: not started, becomes 1 at creation
  float fadeTextSpeed = 1;
  float RandomNR = 0;
  float RandomNRTavelbitar = 0;
  bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;
  bool allaTavelbitarOnPlace = false;
  bool vesslinAppeard = false;
  bool vesslinMomAppeard = false;

  engine::Ref<engine::Image> blackScreenTexture;
  engine::Ref<engine::Image> day1, day2, day3, day4, day5, day6, day5LastDay;
  engine::Ref<engine::Object> day1Text, day2Text, day3Text, day4Text, day5Text, day6Text, day5LastDayText;
  engine::Ref<engine::Animation> animationHolder;
  engine::Ref<engine::Object> playerInBed, Player;
  engine::Ref<engine::Camera> clipPlaneHolder;
  engine::Ref<engine::Object> playerCam;
  engine::Ref<engine::Object> joystick;
  engine::Ref<engine::Image> joystickTexture, joystickRingTexture;
  engine::Ref<engine::Object> crouchButton, optionButton, allBedButtons, mittPrick;
  engine::Ref<engine::Object> Morga, MorgaEye;
  engine::Ref<engine::MeshRenderer> MorgaEyeColor;
  engine::Ref<engine::Object> doorRoom1, doorRoom2;
  engine::Ref<engine::Object> gameController;
  engine::Ref<engine::Object> soundHolder, soundHolder2;
  engine::Ref<engine::Object> musicHolder, musicHolderNightmare;
  engine::Ref<engine::Object> kliverUrBedLjud, haveToLeaveText;
  engine::Ref<engine::Object> bloodscreen, bloodOnBed, bloodHanging, rats;
  engine::Ref<engine::Object> KnarrandeGolv, KnarrandeGolvExtreme;
  // The five item layouts OP1..OP1_7, OP2..OP2_5, OP3..OP3_6, OP4..OP4_7, OP5..OP5_7.
  static constexpr std::array<int, 5> kLayoutSizes{7, 5, 6, 7, 7};
  std::array<std::array<engine::Ref<engine::Object>, 7>, 5> layouts;
  engine::Ref<engine::Object> tavla, tavelBitPlace1, tavelBitPlace2, tavelBitPlace3;
  engine::Ref<engine::Object> playerGetExtraDay;
  engine::Template Teddy;
  engine::Ref<engine::Object> TeddyPos;
  engine::Ref<engine::Object> MorgaMessage;

  // The fade routine: alpha from startLevel to endLevel at fadeTextSpeed per second. The
  // duration argument of the named routines is not used.
  engine::Sequence fade(Fade image, float startLevel, float endLevel);
  engine::Sequence FadeText1(float s, float e, float) { return fade(Fade::Text1, s, e); }
  engine::Sequence FadeText2(float s, float e, float) { return fade(Fade::Text2, s, e); }
  engine::Sequence FadeText3(float s, float e, float) { return fade(Fade::Text3, s, e); }
  engine::Sequence FadeText4(float s, float e, float) { return fade(Fade::Text4, s, e); }
  engine::Sequence FadeText5(float s, float e, float) { return fade(Fade::Text5, s, e); }
  engine::Sequence FadeText5LD(float s, float e, float) { return fade(Fade::Text5LD, s, e); }
  engine::Sequence FadeText6(float s, float e, float) { return fade(Fade::Text6, s, e); }
  engine::Sequence FadeJoy(float s, float e, float) { return fade(Fade::Joy, s, e); }

  // The first morning; runs at creation.
  engine::Sequence opening();
  bool openingRunning() const { return opening_.running(); }
  // Ends the first morning's opening at once, leaving what it would have left at the hand-over
  // (the player up, the screen clear, the controls on, the pursuer thinking). Nothing once the
  // opening is over.
  void skipOpening();
  // The next morning, started by the day ends.
  engine::Sequence newDay();
  engine::Sequence teddyReset();
  // Starts the next game-over cutscene on the game controller's playerDead.
  void gameOver();

  bool allPiecesPlaced() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }

  void start() override;
  void update() override;
  void fields(engine::Fields& f) override;

 private:
  // How far the opening has come, so a skip does only what is still to do.
  enum class OpeningStep { Waiting, WakingUp, GettingUp };
  void firstWakeUp();
  void firstGetUp();

  engine::SequenceHandle opening_;
  OpeningStep openingStep_ = OpeningStep::Waiting;

  void setUpByDifficulty(int diff);
  void choosePicturePlacement();
  void switchOnItemLayout();
  void wakeUp(const char* clip);
  void getUp();
  void handOverControls();
  void titleSound();
  void setWalkingStyle(bool secondDay, bool thirdDay);
  engine::Image& fadeImage(Fade which);
  engine::Object& titleObject(Fade which);
};

}  // namespace game
