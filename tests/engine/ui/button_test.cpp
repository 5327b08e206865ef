/*
 * Drives Button with queued finger events and checks which listeners run and in what order.
 * ButtonWorld makes buttons whose listeners append to one shared log, so a single comparison
 * covers both the calls and their order across several buttons. A touch test queues input, runs a
 * frame to have it handled, then reads the log, the click count or pressed(). The later tests
 * reach the same listeners by other ways: scene targets, click() from code and a scripted tap.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/input/script_input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

struct ButtonWorld : UiWorld {
  // Initialised before clicks and events, which are declared below it. That works because
  // makeButton only stores listeners that capture this; they first touch events when they fire.
  // The rect is x, y, width, height: Play spans x 100 to 300 and y 100 to 180.
  Button* play = makeButton("Play", {100, 100, 200, 80});
  int clicks = 0;
  std::vector<std::string> events;

  Button* makeButton(const std::string& name, Rect r, Object* parent = nullptr) {
    Object* o = place(name, r, parent);
    // The picture is what a touch lands on: a disabled button still blocks what lies under it as
    // long as its Image is enabled.
    o->addComponent<Image>();
    auto* b = o->addComponent<Button>();
    // The name is captured by value, since the reference parameter may be gone by the time the
    // listener fires.
    b->addClickListener([this, name] { events.push_back(name + " click"); });
    b->addPointerDownListener([this, name] { events.push_back(name + " down"); });
    b->addPointerUpListener([this, name] { events.push_back(name + " up"); });
    return b;
  }
  ButtonWorld() {
    play->addClickListener([this] { ++clicks; });
    frame();
  }
};

TEST(ButtonClick, ClicksWhenTheFingerLiftsOverTheSameButton) {
  ButtonWorld w;
  w.input->fingerDown(0, {150, 120});
  w.frame();
  EXPECT_EQ(w.events, (std::vector<std::string>{"Play down"}));
  EXPECT_TRUE(w.play->pressed());
  // The button ends at x 300 and y 180, so this point is 20 and 10 pixels inside.
  w.input->fingerMove(0, {280, 170});  // slides, still on the button
  w.frame();
  EXPECT_EQ(w.clicks, 0);
  w.input->fingerUp(0, {280, 170});
  w.frame();
  EXPECT_EQ(w.clicks, 1);
  // The release is reported before the click.
  EXPECT_EQ(w.events, (std::vector<std::string>{"Play down", "Play up", "Play click"}));
  EXPECT_FALSE(w.play->pressed());
}

TEST(ButtonClick, LiftingOutsideOrLosingTheFingerDoesNotClick) {
  ButtonWorld w;
  w.input->fingerDown(0, {150, 120});
  w.frame();
  // Well outside Play, so the press ends with an up and no click.
  w.input->fingerUp(0, {500, 500});
  w.frame();
  w.input->fingerDown(1, {150, 120});
  w.frame();
  w.input->fingerCancel(1);
  w.frame();
  EXPECT_EQ(w.clicks, 0);
  // Both endings still send an up, so a listener that reacts to down can undo its effect.
  EXPECT_EQ(w.events, (std::vector<std::string>{"Play down", "Play up", "Play down", "Play up"}));
}

TEST(ButtonClick, SlidingOntoAButtonDoesNotPressIt) {
  ButtonWorld w;
  w.input->fingerDown(0, {500, 500});
  w.frame();
  // A press is decided where the finger lands. Nothing was under (500, 500), so arriving on Play
  // later starts none, and lifting there sends no up either.
  w.input->fingerMove(0, {150, 120});
  w.frame();
  w.input->fingerUp(0, {150, 120});
  w.frame();
  EXPECT_TRUE(w.events.empty());
}

TEST(ButtonClick, TwoFingersAreFollowedSeparately) {
  ButtonWorld w;
  Button* drop = w.makeButton("Drop", {400, 100, 100, 100});
  w.frame();
  w.input->fingerDown(0, {150, 120});  // on Play
  w.input->fingerDown(1, {450, 150});  // on Drop
  w.frame();
  w.input->fingerUp(1, {450, 150});
  // Finger 0 leaves Play in the same frame in which finger 1 lifts over Drop. Drop must still
  // click, and Play must later get its up without a click.
  w.input->fingerMove(0, {700, 120});
  w.frame();
  w.input->fingerUp(0, {700, 120});
  w.frame();
  EXPECT_EQ(w.events, (std::vector<std::string>{"Play down", "Drop down", "Drop up", "Drop click", "Play up"}));
  EXPECT_FALSE(drop->pressed());
}

TEST(ButtonClick, TheTopmostWidgetTakesTheTouch) {
  ButtonWorld w;
  // Cover spans x 150 to 350 and Play 100 to 300, so x 200 is on both and x 120 on Play alone.
  w.makeButton("Cover", {150, 100, 200, 80});  // later in the hierarchy: drawn over Play
  w.frame();
  w.tap({200, 120});  // where both overlap
  w.tap({120, 120});  // only Play
  EXPECT_EQ(w.events,
            (std::vector<std::string>{"Cover down", "Cover up", "Cover click", "Play down", "Play up", "Play click"}));
}

TEST(ButtonClick, AnImageOverAButtonBlocksItUnlessItLetsTouchesThrough) {
  ButtonWorld w;
  // Not a child of Play and without a button of its own: the touch stops here instead of falling
  // through.
  auto* veil = w.widget<Image>("Veil", {0, 0, 1280, 720});
  w.frame();
  w.tap({150, 120});
  EXPECT_EQ(w.clicks, 0);
  veil->raycastTarget = false;
  w.tap({150, 120});
  EXPECT_EQ(w.clicks, 1);
}

TEST(ButtonClick, HiddenDisabledOrNonInteractableButtonsDoNotClick) {
  // What lies under such a button still gets the touch only when its picture is gone too.
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever they
    // change comes in through the argument.
    void (*change)(Button&);
    // Clicks expected on Play underneath: 1 if the touch falls through Cover, 0 if Cover's picture
    // takes it.
    int playClicks;
  };
  const Case cases[] = {
      {"object off", [](Button& b) { b.object().setActive(false); }, 1},
      {"button disabled, picture kept", [](Button& b) { b.setEnabled(false); }, 0},
      {"button and picture disabled",
       [](Button& b) {
         b.setEnabled(false);
         b.image()->setEnabled(false);
       },
       1},
      {"not interactable", [](Button& b) { b.setInteractable(false); }, 0},
  };
  for (const Case& c : cases) {
    ButtonWorld w;
    // The same rect as Play, so the tap lies on both buttons and only the change decides who gets
    // it.
    Button* cover = w.makeButton("Cover", {100, 100, 200, 80});
    w.frame();
    c.change(*cover);
    w.tap({150, 120});
    EXPECT_EQ(std::count(w.events.begin(), w.events.end(), "Cover click"), 0) << c.name;
    EXPECT_EQ(w.clicks, c.playClicks) << c.name;
  }
}

TEST(ButtonClick, TurningNonInteractableWhileHeldCancelsTheClick) {
  ButtonWorld w;
  w.input->fingerDown(0, {150, 120});
  w.frame();
  // The finger is already down and will lift over the button, so only the state at the lift can
  // stop the click. The up is still delivered.
  w.play->setInteractable(false);
  w.input->fingerUp(0, {150, 120});
  w.frame();
  EXPECT_EQ(w.clicks, 0);
  EXPECT_EQ(w.events, (std::vector<std::string>{"Play down", "Play up"}));
}

TEST(ButtonClick, ALabelOnTheButtonPassesTheTouchToIt) {
  ButtonWorld w;
  auto* label = w.widget<Text>("Label", {100, 100, 200, 80}, &w.play->object());
  // Makes the label itself take the hit. Without this the touch could reach the button's picture
  // directly, and passing it up to the parent would go untested.
  label->raycastTarget = true;
  label->text = "开始游戏";
  w.frame();
  w.tap({150, 120});
  EXPECT_EQ(w.clicks, 1);
}

// Latches a click and consumes it in its update, as the game's buttons do.
struct Latch : Component {
  COMPONENT_TYPE(Latch)
  bool pressed = false;
  bool seenInUpdate = false;
  void fields(Fields& f) override {
    // The name under which onClickTargets finds this method.
    f.method("TaskOnClick", [this] { pressed = true; });
  }
  // Clears the latch on each update, so a click is visible to one update only.
  void update() override {
    if (pressed) seenInUpdate = true;
    pressed = false;
  }
};

TEST(ButtonClick, SceneTargetsRunBeforeTheFramesUpdates) {
  ButtonWorld w;
  auto* latch = w.world.scene().createObject("HandHolder")->addComponent<Latch>();
  w.play->onClickTargets.push_back({Ref<Object>(&latch->object()), "TaskOnClick"});
  w.input->fingerDown(0, {150, 120});
  w.frame();
  w.input->fingerUp(0, {150, 120});
  // Just one frame follows the lift. Had the target run after the updates, the latch would be seen
  // a frame later and seenInUpdate would still be false here.
  w.frame();
  EXPECT_TRUE(latch->seenInUpdate);
  EXPECT_EQ(w.clicks, 1);
}

TEST(ButtonClick, ClickFromCodeAndAThrowingListenerStopsOnlyItself) {
  ButtonWorld w;
  // Sits between the counting listener from the constructor and the one below, so the test covers
  // listeners on both sides of the throw.
  w.play->addClickListener([] { throw std::runtime_error("boom"); });
  int after = 0;
  w.play->addClickListener([&] { ++after; });
  auto errors = w.world.errorCount();
  // No finger and no frame: the listeners have run by the time click() returns, and the exception
  // shows up only in the error count.
  w.play->click();
  EXPECT_EQ(w.clicks, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(w.world.errorCount(), errors + 1);
}

TEST(ButtonClick, ScriptTapClicksTheWidgetAtAPath) {
  ButtonWorld w;
  auto* script = w.input->addSource(std::make_unique<ScriptInput>(ScriptInput::parse("0.05 tap Canvas/Play\n")));
  w.frame(4);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_TRUE(script->finished());
  // Parsing accepts the path; it is looked up when the tap is due, so the error comes out of the
  // frame.
  auto* missing = w.input->addSource(std::make_unique<ScriptInput>(ScriptInput::parse("0 tap Canvas/Nothing\n")));
  (void)missing;
  EXPECT_THROW(w.frame(), ScriptError);
}

TEST(ButtonPicture, TheButtonShowsItsImagesSprite) {
  ButtonWorld w;
  ASSERT_NE(w.play->image(), nullptr);
  EXPECT_FALSE(w.play->image()->hasSprite());
  w.play->image()->setSprite("hand_open");
  EXPECT_EQ(w.play->image()->sprite.name, "hand_open");
}

}  // namespace
}  // namespace engine
