// SDL events built by hand: no window and no SDL_Init needed, so this runs on any machine.
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "input_world.h"

namespace engine {
namespace {

using testing::InputWorld;

// Builds SDL events and passes them straight to the source, without SDL's own queue. Their effects
// are read after the next frame().
struct SdlWorld : InputWorld {
  SdlInput* sdl = input->addSource(std::make_unique<SdlInput>(nullptr));  // 1280 x 720 without a window

  void send(const SDL_Event& e) { sdl->handleEvent(e); }
  // x and y are fractions of the window from 0 to 1 with y down, as SDL reports fingers, not
  // pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    send(e);
  }
  // which names the mouse behind the event; passing SDL_TOUCH_MOUSEID makes it the mouse event SDL
  // derives from a touch.
  void mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    send(e);
  }
  // Carries both the pointer's place and the relative step, since looking uses the step and the
  // pointer uses the place.
  void mouseMotion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    send(e);
  }
  void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    send(e);
  }
};

TEST(SdlInput, RealFingersBecomePixelTouchesWithYUp) {
  SdlWorld w;
  w.finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  w.finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
  w.frame();
  ASSERT_EQ(w.input->touchCount(), 2);
  EXPECT_EQ(w.input->getTouch(0).fingerId, 0);
  // 0.25 * 1280 = 320, and y is flipped: (1 - 0.25) * 720 = 540. SDL's ids 9001 and 42 become 0
  // and 1 in order of landing.
  EXPECT_EQ(w.input->getTouch(0).position, vec2(320, 540));
  EXPECT_EQ(w.input->getTouch(1).fingerId, 1);
  // Later events still carry SDL's id, so 42 has to be matched to finger 1 again, and lifting 9001
  // in the same frame must not disturb it.
  w.finger(SDL_FINGERMOTION, 42, 0.75f, 0.5f);
  w.finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
  w.frame();
  EXPECT_EQ(w.touch(1)->position, vec2(960, 360));
  EXPECT_EQ(w.touch(0)->phase, TouchPhase::Ended);
}

TEST(SdlInput, LeftMouseIsFingerZeroOnlyWhileNoRealFingerIsDown) {
  SdlWorld w;
  w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20);
  w.frame();
  ASSERT_NE(w.touch(0), nullptr);
  // Mouse events are in pixels from the top, so y is 720 - 20 = 700.
  EXPECT_EQ(w.touch(0)->position, vec2(100, 700));
  EXPECT_EQ(w.input->mousePosition(), vec2(100, 700));
  w.mouseMotion(130, 20, 30, 0);
  w.frame();
  EXPECT_EQ(w.touch(0)->phase, TouchPhase::Moved);
  w.mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 20);
  // Two frames, because the ended touch still counts in the first.
  w.frame(2);
  EXPECT_EQ(w.input->touchCount(), 0);

  w.finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);                       // ignored: a real finger is down
  w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360, SDL_TOUCH_MOUSEID);  // SDL's echo
  w.frame();
  EXPECT_EQ(w.input->touchCount(), 1);
}

TEST(SdlInput, KeysByNameWithoutRepeatsAndRightDragLooks) {
  SdlWorld w;
  w.key(SDL_KEYDOWN, SDLK_e);
  // A repeat is SDL reporting a key that is already held, not a second press.
  w.key(SDL_KEYDOWN, SDLK_e, true);
  w.key(SDL_KEYDOWN, SDLK_DELETE);
  w.frame();
  EXPECT_TRUE(w.input->keyHeld("hand"));
  EXPECT_TRUE(w.input->keyPressed("Delete"));
  w.key(SDL_KEYUP, SDLK_e);
  w.frame();
  EXPECT_TRUE(w.input->keyReleased("E"));

  w.input->setVirtualLookZone({640, 0, 640, 720});
  w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 900, 300);
  // The look finger lands in this frame, so that the motion below can show up as its delta.
  w.frame();
  w.mouseMotion(910, 296, 10, -4);
  w.frame();
  const Touch* look = w.touch(KeyboardFingers::kLookFinger);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->deltaPosition, vec2(10, 4));  // mouse y grows downwards, touches upwards
}

TEST(SdlInput, LosingFocusLiftsEverything) {
  SdlWorld w;
  w.key(SDL_KEYDOWN, SDLK_w);
  w.finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  w.frame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // No key-up or finger-up is sent: the focus event by itself has to lift the key and cancel the
  // finger.
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  w.send(e);
  w.frame();
  EXPECT_FALSE(w.input->keyHeld("W"));
  EXPECT_EQ(w.touch(0)->phase, TouchPhase::Canceled);
}

// Stands in for the widget layer: a finger landing in one of `buttons` would press it.
struct FakeWidgets final : System, TapTargetLocator {
  // Rectangles in pixels with y up, like touch positions.
  std::vector<Rect> buttons;
  // Finding a widget by its path isn't needed here, so no path gives a point.
  std::optional<vec2> tapPoint(World&, std::string_view) override { return std::nullopt; }
  bool takesTapAt(World&, vec2 p) override {
    for (const Rect& r : buttons)
      if (r.contains(p)) return true;
    return false;
  }
};

// Adds one button and a look zone covering x from 512 to 1280. The button lies inside that zone,
// so a click on it tests which of the two wins.
struct CaptureWorld : SdlWorld {
  FakeWidgets* widgets = world.addSystem<FakeWidgets>();
  CaptureWorld() {
    // The centre is (1100 + 75, 400 + 75) = (1175, 475) with y up, and 720 - 475 = 245 from the
    // top.
    widgets->buttons.push_back({1100, 400, 150, 150});  // window pixels (1175, 245) from the top
    input->setVirtualLookZone({512, 0, 768, 720});
    frame();  // the source learns its world
  }
  // Press and release get a frame each, so each is seen by itself.
  void click(int x, int y) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
    frame();
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
    frame();
  }
  void focusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(e);
    frame();
  }
};

TEST(SdlMouseLook, AClickIntoTheViewCapturesThePointerAndEveryMotionThenLooks) {
  CaptureWorld w;
  // From the bottom this is (900, 420): inside the look zone and clear of the button.
  w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 900, 300);
  w.frame();
  EXPECT_TRUE(w.sdl->pointerCaptured());
  EXPECT_EQ(w.touch(0), nullptr) << "the capturing click is no finger";
  w.mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, 300);
  w.frame();
  // Kept for comparison, since motion while captured must not move the reported pointer.
  const vec2 pointer = w.input->mousePosition();

  // Relative motion with no button held drags the look pad (y up), nothing else.
  w.mouseMotion(900, 300, 12, -5);
  w.frame();
  const Touch* look = w.touch(KeyboardFingers::kLookFinger);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->deltaPosition, vec2(12, 5));
  EXPECT_EQ(w.input->mousePosition(), pointer);
  w.click(900, 300);
  EXPECT_EQ(w.touch(0), nullptr) << "while captured, clicks make no finger";
  EXPECT_EQ(w.input->lastDevice(), InputSystem::Device::KeyboardMouse);
}

// Escape frees the pointer and still reaches the game as the options key; losing the focus
// frees it too; a click captures it again.
TEST(SdlMouseLook, EscapeAndLosingFocusFreeThePointer) {
  CaptureWorld w;
  w.click(900, 300);
  ASSERT_TRUE(w.sdl->pointerCaptured());
  w.key(SDL_KEYDOWN, SDLK_ESCAPE);
  w.frame();
  EXPECT_FALSE(w.sdl->pointerCaptured());
  EXPECT_TRUE(w.input->keyPressed("options"));
  w.key(SDL_KEYUP, SDLK_ESCAPE);
  w.frame(2);
  const Touch* look = w.touch(KeyboardFingers::kLookFinger);
  // After two frames the look finger may be in its ending phase or already gone; both mean that
  // the drag is over.
  EXPECT_TRUE(!look || look->finished()) << "no look drag once free";

  // Getting free is not final: the same click captures again, which also sets up the focus check.
  w.click(900, 300);
  ASSERT_TRUE(w.sdl->pointerCaptured());
  w.focusLost();
  EXPECT_FALSE(w.sdl->pointerCaptured());
}

TEST(SdlMouseLook, AClickOnAWidgetOrWhereNoLookPadIsStaysAFinger) {
  struct Case {
    const char* where;
    bool lookPad;
    int x, y;
  };
  // The first point is inside the look zone too, so the widget has to take precedence. The second
  // would be captured if the zone were still set, as the tests above show.
  for (Case c : {Case{"on a button", true, 1175, 245}, Case{"in a menu without a look pad", false, 900, 300}}) {
    CaptureWorld w;
    if (!c.lookPad) w.input->clearVirtualLookZone();
    w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y);
    w.frame();
    EXPECT_FALSE(w.sdl->pointerCaptured()) << c.where;
    ASSERT_NE(w.touch(0), nullptr) << c.where;
    EXPECT_EQ(w.touch(0)->position, vec2(float(c.x), 720.0f - float(c.y))) << c.where;
  }
}

TEST(SdlInput, TheInputSystemLearnsWhichHandsAreInUse) {
  SdlWorld w;
  EXPECT_EQ(w.input->lastDevice(), InputSystem::Device::Touch) << "controls show until a key is used";
  w.key(SDL_KEYDOWN, SDLK_w);
  w.frame();
  EXPECT_EQ(w.input->lastDevice(), InputSystem::Device::KeyboardMouse);
  w.finger(SDL_FINGERDOWN, 3, 0.2f, 0.8f);
  w.frame();
  EXPECT_EQ(w.input->lastDevice(), InputSystem::Device::Touch);
  // Motion is enough to switch the device; no button has to be pressed.
  w.mouseMotion(10, 10, 1, 1);
  w.frame();
  EXPECT_EQ(w.input->lastDevice(), InputSystem::Device::KeyboardMouse);
  // SDL's mouse echo of a finger is not the mouse.
  w.finger(SDL_FINGERDOWN, 4, 0.3f, 0.8f);
  // Sent after the finger on purpose: if the echo counted as a mouse, the device would end up as
  // KeyboardMouse.
  w.mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 384, 144, SDL_TOUCH_MOUSEID);
  w.frame();
  EXPECT_EQ(w.input->lastDevice(), InputSystem::Device::Touch);
}

}  // namespace
}  // namespace engine
