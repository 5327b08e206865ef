// The keyboard and the mouse in the real house, through the same input path the desktop window
// feeds: SDL events into the input system, keys onto the on-screen buttons, the captured mouse
// onto the look pad.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/ui/button.h"
#include "game/player/camera_follow_example.h"
#include "game/player/sensitivity.h"
#include "game/state/start_new_day.h"
#include "tests/scenario/player_house.h"

namespace player_scenario {
namespace {

// The house with a desktop window's input source (no window: the default 1280 x 720).
struct DesktopHouse : PlayerHouse {
  engine::SdlInput* sdl = tw.input().addSource(std::make_unique<engine::SdlInput>(nullptr));

  DesktopHouse() {
    // The player is up; the buttons come on at the end of the joystick's fade.
    auto* days = tw.scene().findPath("GameController")->getComponent<game::startNewDay>();
    for (int i = 0; i < 120 && days->openingRunning(); ++i) frames(1);
    if (days->openingRunning()) throw std::runtime_error("the opening never ended");
  }

  void send(SDL_Event e) { sdl->handleEvent(e); }
  void key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    send(e);
  }
  void pressKey(SDL_Keycode sym) {
    key(sym, true);
    frames(1);
    key(sym, false);
    frames(1);
  }
  void click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    send(e);
    frames(1);
    e.type = SDL_MOUSEBUTTONUP;
    send(e);
    frames(1);
  }
  void moveMouse(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    send(e);
  }
  engine::Button& button(const std::string& path) {
    engine::Object* o = tw.scene().findPath(path);
    if (!o || !o->getComponent<engine::Button>()) throw std::runtime_error("no button at " + path);
    return *o->getComponent<engine::Button>();
  }
  void setSensitivity(float value) {
    for (auto* holder : tw.scene().findComponents<game::saveSensitivityData>(true)) holder->sliderValue = value;
  }
};

// C and Esc press the crouch and pause buttons; their behaviour comes with the crouch and the
// options menu, so here a press is seen as the button's own click. Hidden, they take no key.
TEST(DesktopHouse, CAndEscapePressTheCrouchAndPauseButtonsOnlyWhileTheyShow) {
  struct Case {
    SDL_Keycode key;
    const char* button;
  };
  for (Case c : {Case{SDLK_c, "Canvas/Controls/CrouchButtonParent/PlayerHukarSigButton"},
                 Case{SDLK_ESCAPE, "Canvas/Controls/OptionButton"}}) {
    DesktopHouse h;
    engine::Button& b = h.button(c.button);
    int clicks = 0;
    b.addClickListener([&] { ++clicks; });
    ASSERT_TRUE(b.object().activeInHierarchy()) << c.button << " shows after the hand-over";
    h.pressKey(c.key);
    EXPECT_EQ(clicks, 1) << c.button;
    b.object().setActive(false);  // as the day end hides it
    h.pressKey(c.key);
    EXPECT_EQ(clicks, 1) << c.button << " hidden";
  }
}

// Space is the joystick's double tap: he jumps standing and walking (8 up against gravity).
TEST(DesktopHouse, SpaceJumps) {
  for (bool walking : {false, true}) {
    DesktopHouse h;
    h.place(PlayerHouse::kHall, 0);
    const float ground = h.feet().y;
    if (walking) h.key(SDLK_w, true);
    h.frames(20);
    h.key(SDLK_SPACE, true);
    float top = ground;
    for (int i = 0; i < 40; ++i) {
      h.frames(1);
      top = std::max(top, h.feet().y);
    }
    h.key(SDLK_SPACE, false);
    EXPECT_GT(top - ground, 0.4f) << (walking ? "walking" : "standing");
  }
}

// The captured mouse turns the view through the look pad and the look component, as a drag
// does: the pitch stops at 80 degrees and the stored sensitivity scales the turn.
TEST(DesktopHouse, CapturedMouseMotionTurnsTheViewWithTheSensitivity) {
  auto turnFor = [](float sensitivity) {
    DesktopHouse h;
    h.setSensitivity(sensitivity);
    h.click(900, 300);  // into the view, on no button
    EXPECT_TRUE(h.sdl->pointerCaptured());
    h.frames(2);
    const float before = h.yaw();
    for (int i = 0; i < 30; ++i) {
      h.moveMouse(6, 0);
      h.frames(1);
    }
    return engine::wrapAngle(h.yaw() - before);
  };
  const float normal = turnFor(150), doubled = turnFor(300);
  EXPECT_GT(normal, 5.0f) << "moving the mouse right turns right";
  EXPECT_NEAR(doubled, 2 * normal, 0.05f * normal);

  DesktopHouse h;
  h.click(900, 300);
  for (int i = 0; i < 200; ++i) {
    h.moveMouse(0, -40);  // the mouse pushed away: look up
    h.frames(1);
  }
  EXPECT_FLOAT_EQ(h.look->rotationx, game::CameraFollowExample::kPitchLimit);
  h.pressKey(SDLK_ESCAPE);
  EXPECT_FALSE(h.sdl->pointerCaptured());
  const float pitch = h.look->rotationx;
  h.moveMouse(0, 300);
  h.frames(2);
  EXPECT_EQ(h.look->rotationx, pitch) << "a free pointer does not look";
}

}  // namespace
}  // namespace player_scenario
