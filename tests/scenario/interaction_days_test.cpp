// The look-at loop runs for the whole game: on days 1, 2 and 3 the player, standing where he got
// up, turns his view with the look keys onto the note, takes it with the hand button and puts it
// down again with the drop button. The day ends come as a capture starts them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/scene.h"
#include "game/interaction/look_dispatch.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/state/end_day.h"
#include "game/state/start_new_day.h"
#include "tests/scenario/player_house.h"

namespace {

using engine::vec3;
using player_scenario::PlayerHouse;

struct House : PlayerHouse {
  game::PickUp* pick = nullptr;
  engine::Object* seeRay = nullptr;
  std::map<std::string, bool> held;  // look keys down

  House() {
    engine::Object* hand = tw.scene().findPath("HandHolder");
    pick = hand ? hand->getComponent<game::PickUp>() : nullptr;
    seeRay = tw.scene().findPath("Player/CameraShakeAnim/Main Camera/SeeRay");
    if (!pick || !seeRay) throw std::runtime_error("the house has no PickUp on a root HandHolder");
  }

  void hold(const std::string& key, bool down) {
    if (held[key] == down) return;
    held[key] = down;
    tw.key(key, down);
  }

  // Turns the view with the arrow keys until it points at `target`, as a player would, then lets
  // the loop make a pass or two. True once the loop calls the target's handler.
  bool aimAt(engine::Object& target) {
    constexpr float kClose = 1.0f;  // degrees; a key moves the view 1.5 (turn) or 0.75 (tilt) a frame
    const std::string handler(game::lookEntryFor(target.tag()).handler);
    for (int frame = 0; frame < 60 * 20; ++frame) {
      const vec3 to = target.transform().position() - seeRay->transform().position();
      const float yawError = engine::wrapAngle(glm::degrees(std::atan2(to.x, to.z)) - yaw());
      const float pitchError = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z))) - look->rotationx;
      hold("Right", yawError > kClose);
      hold("Left", yawError < -kClose);
      hold("Up", pitchError > kClose);
      hold("Down", pitchError < -kClose);
      frames(1);
      if (std::abs(yawError) <= kClose && std::abs(pitchError) <= kClose) break;
    }
    for (const char* key : {"Right", "Left", "Up", "Down"}) hold(key, false);
    frames(7);
    return pick->lastHandler() == handler;
  }

  // Walks with the joystick to (x, z), steering with the look keys. True once he stands there.
  bool walkTo(float x, float z) {
    constexpr float kArrived = 0.25f;
    bool stickDown = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      const vec3 at = feet();
      const float dx = x - at.x, dz = z - at.z;
      if (std::hypot(dx, dz) < kArrived) break;
      const float yawError = engine::wrapAngle(glm::degrees(std::atan2(dx, dz)) - yaw());
      hold("Right", yawError > 2.0f);
      hold("Left", yawError < -2.0f);
      const bool go = std::abs(yawError) < 15.0f;
      if (go != stickDown) {
        if (go) {
          tw.touchDown(0, stickPoint({0, 0}));
          frames(1);
          tw.touchMove(0, stickPoint({0, 0.5f}));
        } else {
          tw.touchUp(0, stickPoint({0, 0.5f}));
        }
        stickDown = go;
      }
      frames(1);
    }
    if (stickDown) tw.touchUp(0, stickPoint({0, 0.5f}));
    hold("Right", false);
    hold("Left", false);
    frames(30);
    return std::hypot(x - feet().x, z - feet().z) < 2 * kArrived;
  }

  // A day end started directly, as the capture starts it, and the next morning up to the hand-over.
  void nextDay() {
    auto* end = tw.scene().findPath("GameController")->getComponent<game::endDay>();
    end->startSequence(end->EndDay());
    tw.run(7.0);
    engine::Object* stick = tw.scene().findPath("Canvas/Controls/JoystickParent");
    for (int i = 0; i < 60 * 40 && !(player->activeInHierarchy() && stick->activeInHierarchy()); ++i) frames(1);
    // She stays out of the way, as on the first morning.
    tw.scene().findPath("MorgaParent")->getComponent<game::EnemyAIMorga>()->setEnabled(false);
    frames(2);
  }
};

// In the bedroom, past the foot of the bed, with a clear view of the note on the floor.
constexpr vec3 kBesideTheNote{4.6f, 3.6f, 0.9f};

TEST(InteractionDays, TheNoteIsLookedAtTakenAndPutDownOnDaysOneTwoAndThree) {
  House h;
  auto* days = h.tw.scene().findPath("GameController")->getComponent<game::startNewDay>();
  engine::Object* handButton = h.tw.scene().findPath("Canvas/Controls/PickUpButton");
  engine::Object* model = h.tw.scene().findPath("HandHolder/message");
  const std::string copyName = game::templateFieldName(game::kHeldItems[*game::heldItemIndex("message")]) + "(Clone)";

  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    ASSERT_EQ(days->daysCounter, day);
    ASSERT_TRUE(h.player->activeInHierarchy()) << "the player has control";
    // Day 1 has the note where the house keeps it; later days the copy the last day put down.
    engine::Object* note = day == 1 ? h.tw.scene().findPath("Items/Message") : h.tw.scene().find(copyName);
    ASSERT_NE(note, nullptr);
    engine::Ref<engine::Object> lying(note);

    // From where he gets up the bed hides the note: he walks round its foot first.
    ASSERT_TRUE(h.walkTo(kBesideTheNote.x, kBesideTheNote.z)) << "he reaches the note's side of the bed";
    ASSERT_TRUE(h.aimAt(*note)) << "the loop recognises the note (last handler " << h.pick->lastHandler() << ")";
    EXPECT_TRUE(handButton->activeInHierarchy()) << "the hand button is offered";

    h.tw.tap("Canvas/Controls/PickUpButton");
    h.frames(8);
    EXPECT_TRUE(lying.missing()) << "the note is taken";
    EXPECT_TRUE(h.pick->have("message"));
    EXPECT_TRUE(model->activeInHierarchy()) << "and shows in the hand";

    h.tw.tap("Canvas/Controls/DropButton");
    h.frames(90);  // the copy falls to the floor and settles
    EXPECT_FALSE(h.pick->have("message"));
    ASSERT_NE(h.tw.scene().find(copyName), nullptr) << "a copy lies in front of the player";

    if (day < 3) h.nextDay();
  }
  EXPECT_EQ(h.tw.world().errorCount(), 0u);
}

// The hand holder follows the view from the scene's root: it is where the view is and turns after
// it with a lag, whether the player is switched on or not.
TEST(InteractionDays, TheHandHolderFollowsTheViewAndStaysOnThroughADayEnd) {
  House h;
  engine::Object* hand = h.tw.scene().findPath("HandHolder");
  ASSERT_EQ(hand->parent(), nullptr) << "a root object";
  EXPECT_LT(glm::distance(hand->transform().position(), h.camera->transform().position()), 1e-3f);

  h.hold("Right", true);
  h.frames(20);
  h.hold("Right", false);
  const float behind = glm::degrees(glm::angle(glm::inverse(hand->transform().rotation()) * h.camera->transform().rotation()));
  EXPECT_GT(behind, 2.0f) << "the hand lags behind a turn";
  h.frames(120);
  const float settled = glm::degrees(glm::angle(glm::inverse(hand->transform().rotation()) * h.camera->transform().rotation()));
  EXPECT_LT(settled, 0.5f) << "and catches up";

  auto* end = h.tw.scene().findPath("GameController")->getComponent<game::endDay>();
  end->startSequence(end->EndDay());
  h.tw.run(7.0);
  ASSERT_FALSE(h.player->activeSelf()) << "the day end has switched the player off";
  EXPECT_TRUE(hand->activeInHierarchy());
  EXPECT_TRUE(h.pick->enabled());
  // The loop still makes passes: a hint put up now runs out on its clock.
  h.pick->showHint("NeedhammerText");
  h.tw.run(12.0);
  EXPECT_FALSE(h.pick->textTimerOnOff) << "the hint timer ran while the player was switched off";
}

}  // namespace
