// A key that names a button is a finger on that button's centre: every rule a finger meets
// holds for it.
#include "engine/ui/key_presses.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_world.h"

namespace engine {
namespace {

using testing::UiWorld;

struct KeyWorld : UiWorld {
  std::vector<std::string> events;

  Button* makeButton(const std::string& name, Rect r, const std::string& key) {
    Object* o = place(name, r);
    o->addComponent<Image>();
    auto* b = o->addComponent<Button>();
    b->key = key;
    b->addClickListener([this, name] { events.push_back(name + " click"); });
    b->addPointerDownListener([this, name] { events.push_back(name + " down"); });
    b->addPointerUpListener([this, name] { events.push_back(name + " up"); });
    return b;
  }
  // Presses the key for one frame, then lets go.
  void press(const std::string& key) {
    input->queueKey(key, true);
    frame();
    input->queueKey(key, false);
    frame();
  }
};

using Events = std::vector<std::string>;

TEST(KeyPresses, TheKeyLandsOnKeyDownAndClicksOnKeyUpByItsNameOrItsAction) {
  for (const char* pressed : {"E", "hand"}) {
    KeyWorld w;
    Button* hand = w.makeButton("Hand", {1000, 100, 150, 150}, "hand");
    w.makeButton("Drop", {1000, 300, 150, 150}, "drop");
    w.frame();
    w.input->queueKey(pressed, true);
    w.frame();
    EXPECT_EQ(w.events, (Events{"Hand down"})) << pressed;
    EXPECT_TRUE(hand->pressed());
    w.frame(3);  // holding the key is holding the finger
    EXPECT_EQ(w.events, (Events{"Hand down"})) << pressed;
    w.input->queueKey(pressed, false);
    w.frame();
    EXPECT_EQ(w.events, (Events{"Hand down", "Hand up", "Hand click"})) << pressed;
    EXPECT_FALSE(hand->pressed());
  }
}

// What keeps a finger from pressing a button keeps the key from it too.
TEST(KeyPresses, AButtonAFingerCouldNotPressTakesNothing) {
  struct Case {
    const char* name;
    std::function<void(KeyWorld&, Button&)> arrange;
  };
  const Case cases[] = {
      {"switched off", [](KeyWorld&, Button& b) { b.object().setActive(false); }},
      {"disabled", [](KeyWorld&, Button& b) { b.setEnabled(false); }},
      {"not interactable", [](KeyWorld&, Button& b) { b.setInteractable(false); }},
      {"under a panel",
       [](KeyWorld& w, Button&) {
         w.widget<Image>("Panel", {0, 0, 1280, 720});
       }},
      {"bound to another key", [](KeyWorld&, Button& b) { b.key = "drop"; }},
  };
  for (const Case& c : cases) {
    KeyWorld w;
    Button* hand = w.makeButton("Hand", {1000, 100, 150, 150}, "hand");
    c.arrange(w, *hand);
    w.frame();
    w.press("E");
    EXPECT_EQ(w.events, Events{}) << c.name;
  }
}

TEST(KeyPresses, AButtonThatGoesAwayWhileTheKeyIsHeldIsReleasedWithoutAClick) {
  KeyWorld w;
  Button* hand = w.makeButton("Hand", {1000, 100, 150, 150}, "hand");
  w.frame();
  w.input->queueKey("E", true);
  w.frame();
  hand->object().setActive(false);  // the look ray left the item
  w.frame();
  w.input->queueKey("E", false);
  w.frame();
  hand->object().setActive(true);  // and came back to it
  w.frame(2);
  EXPECT_EQ(w.events, (Events{"Hand down", "Hand up"}));
  EXPECT_FALSE(hand->pressed());
}

TEST(KeyPresses, AKeyLostWithTheFocusReleasesWithoutAClick) {
  KeyWorld w;
  Button* hand = w.makeButton("Hand", {1000, 100, 150, 150}, "hand");
  w.frame();
  w.input->queueKey("E", true);
  w.frame();
  w.input->releaseAll();
  w.frame();
  EXPECT_EQ(w.events, (Events{"Hand down", "Hand up"}));
  EXPECT_FALSE(hand->pressed());
}

// Down and up inside one long frame (a quick tap while a screenshot is written, say) is a whole
// press; down, up and down again inside one frame leaves the button held.
TEST(KeyPresses, ATapWithinOneFrameClicksAndATapAndHoldStaysDown) {
  KeyWorld w;
  Button* hand = w.makeButton("Hand", {1000, 100, 150, 150}, "hand");
  w.frame();
  w.input->queueKey("E", true);
  w.input->queueKey("E", false);
  w.frame();
  EXPECT_EQ(w.events, (Events{"Hand down", "Hand up", "Hand click"}));
  EXPECT_FALSE(hand->pressed());

  w.events.clear();
  w.input->queueKey("E", true);
  w.input->queueKey("E", false);
  w.input->queueKey("E", true);
  w.frame();
  EXPECT_TRUE(hand->pressed()) << "still held at the end of the frame";
  w.input->queueKey("E", false);
  w.frame();
  EXPECT_EQ(w.events, (Events{"Hand down", "Hand up", "Hand click"}));
}

// One key for two buttons that never show together (the pause button and the menu's close
// button): it presses the one on screen.
TEST(KeyPresses, OneKeyPressesWhicheverOfItsButtonsIsShown) {
  KeyWorld w;
  Button* pause = w.makeButton("Pause", {1200, 640, 80, 80}, "options");
  Button* close = w.makeButton("Close", {460, 400, 360, 90}, "options");
  close->object().setActive(false);
  pause->addClickListener([&] {
    pause->object().setActive(false);
    close->object().setActive(true);
  });
  close->addClickListener([&] {
    close->object().setActive(false);
    pause->object().setActive(true);
  });
  w.frame();
  w.press("Escape");
  w.press("Escape");
  EXPECT_EQ(w.events, (Events{"Pause down", "Pause up", "Pause click", "Close down", "Close up", "Close click"}));
}

TEST(KeyPresses, AFingerAndAKeyOnOneButtonAreTwoPresses) {
  KeyWorld w;
  Button* hand = w.makeButton("Hand", {1000, 100, 150, 150}, "hand");
  w.frame();
  w.input->fingerDown(0, {1075, 175});
  w.input->queueKey("E", true);
  w.frame();
  w.input->fingerUp(0, {1075, 175});
  w.frame();
  EXPECT_TRUE(hand->pressed()) << "the key still holds it";
  w.input->queueKey("E", false);
  w.frame();
  EXPECT_EQ(w.events, (Events{"Hand down", "Hand down", "Hand up", "Hand click", "Hand up", "Hand click"}));
}

}  // namespace
}  // namespace engine
