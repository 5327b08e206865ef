// The door control: its table of tags, the press that acts once, the hint timer, the boot and
// the sauna bar, and the tags it leaves alone.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/doors/door_control_rows.h"
#include "game/doors/door_family.h"
#include "game/doors/open_doors.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "tests/game/doors/door_rig.h"

namespace {

using door_rig::ControlRig;
using door_rig::count;
using door_rig::soundOf;
using door_rig::soundsStarted;

// The object must carry an Animation, since the pointer is used without a test.
bool playing(engine::Object* o, const char* clip) { return o->getComponent<engine::Animation>()->isPlaying(clip); }

// Every state tag of the family: shown without a press, and a press plays the clip that moves it.
struct ClipRow {
  std::string tag, clip;
};

// GoogleTest finds this by argument type and uses it to print the row when a test fails.
void PrintTo(const ClipRow& row, std::ostream* os) { *os << row.tag << " -> " << row.clip; }

class FamilyRowTest : public ::testing::TestWithParam<ClipRow> {};

// Follows one press through its life: the button appears, the press starts the clip, the press
// stays pending while the tag is unchanged, and the new tag ends it.
TEST_P(FamilyRowTest, ShowsTheButtonAndAPressPlaysTheClip) {
  const ClipRow& row = GetParam();
  ControlRig rig;
  engine::Object* door = rig.ahead("Door", row.tag, {row.clip});
  rig.tw.frames(1);
  EXPECT_TRUE(rig.button->activeSelf());
  EXPECT_FALSE(playing(door, row.clip.c_str())) << "nothing moves without a press";
  rig.press();
  rig.tw.frames(1);
  EXPECT_TRUE(playing(door, row.clip.c_str()));
  EXPECT_TRUE(rig.control->openTheDoor) << "the press waits for the door to retag itself";
  // Nothing in this rig retags the door when its clip starts, so the test does it by hand, with
  // the tag a door carries while it moves.
  door->setTag("Untagged");
  rig.tw.frames(1);
  EXPECT_FALSE(rig.control->openTheDoor) << "a moving door consumes the press";
  EXPECT_FALSE(rig.button->activeSelf());
}

// Gives two rows for each member of the family: the closed tag with the clip that opens it, and
// the open tag with the clip that closes it.
std::vector<ClipRow> familyRows() {
  std::vector<ClipRow> rows;
  for (const game::DoorMember* m : game::kDoorMembers) {
    // Callers play the inner door's clips on the back door, which shares its tags.
    const game::DoorMember& clips = m == &game::kBackDoor || m == &game::kSelfLockingDoor ? game::kInnerDoor : *m;
    rows.push_back({m->closedTag, clips.openClip});
    rows.push_back({m->openTag, clips.closeClip});
  }
  return rows;
}

// The index keeps the test names unique, because members that share a tag would otherwise produce
// the same name twice.
INSTANTIATE_TEST_SUITE_P(EveryStateTag, FamilyRowTest, ::testing::ValuesIn(familyRows()),
                         [](const auto& info) { return info.param.tag + "_" + std::to_string(info.index); });

// F presses the open button as a finger does, so only while the button is shown.
TEST(DoorControl, TheDoorKeyPressesTheButtonOnlyWhileItIsShown) {
  for (bool shown : {true, false}) {
    ControlRig rig;
    // The second tag, golv, is one that hides the button, so the same key press is tried with the
    // button shown and hidden.
    rig.ahead("Door", shown ? "innerdoorClosed" : "golv", {"InnerdoorOpen"});
    auto* key = rig.button->addComponent<game::pressOpenDoor>();
    key->dooropener = engine::Ref<engine::Object>(rig.object("DoorRay"));
    key->btn1 = engine::Ref<engine::Button>(rig.tw.putOnScreen(*rig.button, {1000, 100, 150, 110}, "door"));
    rig.tw.frames(2);
    ASSERT_EQ(rig.button->activeSelf(), shown);
    rig.control->setEnabled(false);  // so no frame of the control consumes the press
    // The key is held for one frame and released in the next, so the button sees a complete press.
    rig.tw.key("F", true);
    rig.tw.frames(1);
    rig.tw.key("F", false);
    rig.tw.frames(1);
    EXPECT_EQ(rig.control->openTheDoor, shown) << (shown ? "shown" : "hidden");
  }
}

TEST(DoorControl, ATagOutsideTheTableLeavesTheButtonAndAPendingPressAsTheyWere) {
  ControlRig rig;
  rig.ahead("Chair", "chair");
  // Both starting states are needed: with one alone, a row that always showed or always hid the
  // button could pass as leaving it alone.
  for (bool shown : {true, false}) {
    rig.button->setActive(shown);
    rig.press();
    rig.tw.frames(3);
    EXPECT_EQ(rig.button->activeSelf(), shown);
    EXPECT_TRUE(rig.control->openTheDoor) << "the press stays pending";
    EXPECT_EQ(rig.control->lastRow(), nullptr);
  }
}

TEST(DoorControl, NothingHitAndTheClearingTagsHideTheButtonAndDropThePress) {
  for (const char* tag : {"", "golv", "Untagged", "remoteLock"}) {
    ControlRig rig;
    // The empty tag stands for hitting nothing, so no object is placed at all.
    if (*tag) rig.ahead("Thing", tag);
    // The button is shown and a press raised beforehand, so that both have something to lose in
    // the one frame that follows.
    rig.button->setActive(true);
    rig.press();
    rig.tw.frames(1);
    EXPECT_FALSE(rig.button->activeSelf()) << "'" << tag << "'";
    EXPECT_FALSE(rig.control->openTheDoor) << "'" << tag << "'";
  }
}

TEST(DoorControl, ACaughtPlayerGetsNoButton) {
  ControlRig rig;
  rig.ahead("Door", "innerdoorClosed", {"InnerdoorOpen"});
  // The closed door ahead would normally bring up the button, so this flag is what keeps it
  // hidden.
  rig.control->playerTaken = true;
  rig.button->setActive(true);
  rig.tw.frames(1);
  EXPECT_FALSE(rig.button->activeSelf());
}

TEST(DoorControl, TheButtonRaisesOnePressThatALockedDoorAnswersWithOneRattle) {
  ControlRig rig;
  engine::Object* door = rig.ahead("Door", "", {}, 2);
  // A real inner door, locked.
  door->setActive(false);
  door->setTag("innerdoorLocked");
  auto* clips = door->addComponent<engine::Animation>();
  clips->playAutomatically = false;
  for (const char* clip : {"InnerdoorOpen", "InnerdoorClose"}) door_rig::addClip(*clips, clip, 0.3f);
  door_rig::addClip(*clips, "InnerdoorLocked", 0.1f);
  door->addComponent<engine::AudioSource>()->playOnAwake = false;
  auto* obstacle = door->addComponent<engine::NavMeshObstacle>();
  auto* member = door->addComponent<game::OpenCloseDoors>();
  member->Innerdoor = member->obs = engine::Ref<engine::NavMeshObstacle>(obstacle);
  engine::NoReferences none;
  engine::setField(*member, "doorLockedLjud", "door_locked", none);
  // The door stays switched off while it is put together, so that its member first runs with the
  // tag, clips, obstacle and sound in place.
  door->setActive(true);
  auto* button = rig.button->addComponent<game::pressOpenDoor>();
  button->dooropener = engine::Ref<engine::Object>(rig.object("DoorRay"));

  button->TaskOnClick();
  rig.tw.run(0.6f);
  EXPECT_EQ(count(soundsStarted(rig.tw), "door_locked"), 1) << "one press, one rattle, however long it is pending";
  EXPECT_TRUE(rig.control->openTheDoor) << "the locked tag never consumes it";
  button->TaskOnClick();
  rig.tw.frames(2);
  EXPECT_EQ(count(soundsStarted(rig.tw), "door_locked"), 1) << "the door refuses a second rattle within 1 s";
  // The first wait and this one put the third click about 1.2 s after the first, past the 1 s in
  // which the door refuses to rattle again. The second click, at about 0.6 s, fell inside it.
  rig.tw.run(0.6f);
  button->TaskOnClick();
  rig.tw.frames(2);
  EXPECT_EQ(count(soundsStarted(rig.tw), "door_locked"), 2);
  EXPECT_EQ(door->tag(), "innerdoorLocked");
}

TEST(DoorControl, TheBootRefusesWithoutTheCarKeyAndShowsTheHintFor3s) {
  ControlRig rig;
  engine::Object* boot = rig.ahead("Baklucka", "bakluckaLocked", {"bakluckaOpen"});
  engine::Object* hint = rig.object("needCarkeyText");
  rig.tw.frames(1);
  rig.press();
  rig.tw.frames(1);
  EXPECT_FALSE(playing(boot, "bakluckaOpen"));
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("bakluckaLocked")), 1);
  // Stops just short of the limit: 2.8 s after the refusal the hint must still be up, and the next
  // 0.4 s carries the clock to about 3.2 s, past it.
  rig.tw.run(2.8f);
  EXPECT_TRUE(hint->activeSelf()) << "still shown before 3 s";
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("bakluckaLocked")), 1) << "once per press";
  rig.tw.run(0.4f);
  EXPECT_FALSE(hint->activeSelf());

  // The earlier press was answered by the refusal, so opening the boot takes the key and a new
  // press.
  rig.hand->have("carKey") = true;
  rig.press();
  rig.tw.frames(1);
  EXPECT_TRUE(playing(boot, "bakluckaOpen")) << "with the key one press opens it";
}

TEST(DoorControl, TheBarCannotDropWhileTheSaunaDoorIsOpen) {
  ControlRig rig;
  engine::Object* bar = rig.object("BastuBom");
  // Moves the rig's own bar in front of the player. The box added next is 0.2 deep, so its near
  // face lies at z 2.0.
  bar->transform().setPosition({0, 0, 2.1f});
  bar->addComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.2f};
  engine::Object* door = rig.object("SaunaDoor");
  // The open door is the one obstacle to the drop. The bar must then keep its upper tag, and the
  // press is neither answered nor thrown away.
  door->setTag("innerdoorOpen");
  rig.press();
  rig.tw.frames(3);
  EXPECT_FALSE(rig.button->activeSelf());
  EXPECT_EQ(bar->tag(), "bastubomUppe");
  EXPECT_EQ(door->tag(), "innerdoorOpen");
  EXPECT_TRUE(rig.control->openTheDoor) << "the press is still pending";
}

TEST(DoorControl, TheBarDropsLockingTheSaunaDoorAtOnceAndSettlesDownAfter1s) {
  ControlRig rig;
  engine::Object* bar = rig.object("BastuBom");
  bar->transform().setPosition({0, 0, 2.1f});
  bar->addComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.2f};
  engine::Object* door = rig.object("SaunaDoor");
  // Puts her in the sauna before the bar falls, the case in which the obstacle at the door has to
  // start carving.
  rig.morga->morgaInBastu = true;
  rig.press();
  // One frame is enough for the lock, the clip, the sound and the carving. The bar's own tag lags
  // behind: it is Untagged while moving, so it cannot be pressed again halfway.
  rig.tw.frames(1);
  EXPECT_EQ(door->tag(), "bastudoorLocked");
  EXPECT_EQ(bar->tag(), "Untagged");
  EXPECT_TRUE(playing(bar, "BastuBomNer"));
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("bastuBomNer")), 1);
  EXPECT_TRUE(rig.object("BastuDoorCarv")->getComponent<engine::NavMeshObstacle>()->carving) << "she is shut in";
  EXPECT_TRUE(rig.object("NoiceObjectBastu")->activeSelf());
  EXPECT_FALSE(rig.button->activeSelf());
  EXPECT_FALSE(rig.control->openTheDoor);
  // About 0.9 s after the drop the bar is still moving; the further 0.2 s takes it past the 1 s
  // mark, when it gets its lower tag and the noise object is switched off.
  rig.tw.run(0.9f);
  EXPECT_EQ(bar->tag(), "Untagged");
  rig.tw.run(0.2f);
  EXPECT_EQ(bar->tag(), "bastubomNere");
  EXPECT_FALSE(rig.object("NoiceObjectBastu")->activeSelf());

  // And up again: the door is free 1 s later.
  rig.press();
  rig.tw.frames(1);
  // Raising the bar reverses the steps in a different order: the carving stops at once, but the
  // door keeps its locked tag until the bar has settled.
  EXPECT_TRUE(playing(bar, "BastuBomUpp"));
  EXPECT_FALSE(rig.object("BastuDoorCarv")->getComponent<engine::NavMeshObstacle>()->carving);
  EXPECT_EQ(door->tag(), "bastudoorLocked");
  rig.tw.run(1.1f);
  EXPECT_EQ(bar->tag(), "bastubomUppe");
  // The door returns to a tag that has a row in the table. While it was bastudoorLocked it had
  // none, so it could not be opened from here.
  EXPECT_EQ(door->tag(), "innerdoorClosed");
}

TEST(DoorControl, TheHeaterSwitchTogglesTheSteamAndHerTimer) {
  ControlRig rig;
  engine::Object* heater = rig.object("BastuSpak");
  heater->transform().setPosition({0, 0, 2.1f});
  heater->addComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.2f};
  auto* steam = rig.object("BastuSteam")->getComponent<engine::ParticleSystem>();
  rig.press();
  // The second frame matters: the heater now carries the tag of the opposite row, so a press left
  // pending would switch it straight back off.
  rig.tw.frames(2);
  EXPECT_EQ(heater->tag(), "bastuspakOn");
  EXPECT_TRUE(steam->isEmitting());
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("switchOnOff")), 1) << "one switch per press";
  // A value chosen by the test, so that the later comparison shows the switch-off itself reset the
  // timer.
  rig.morga->bastuTimer = 3;
  rig.press();
  rig.tw.frames(2);
  EXPECT_EQ(heater->tag(), "bastuspakOff");
  EXPECT_FALSE(steam->isEmitting());
  EXPECT_EQ(rig.morga->bastuTimer, game::openDoors::kBastuTimerSwitchedOff);
}

// The one-shot rows that retag what they hit and hide the button.
struct OneShotRow {
  std::string tag;
  std::string holder;  // where the clip plays ("" for the object hit)
  std::string clip;
  std::string sound;
};

void PrintTo(const OneShotRow& row, std::ostream* os) { *os << row.tag; }

class OneShotTest : public ::testing::TestWithParam<OneShotRow> {};

TEST_P(OneShotTest, ActsOnceThenTheObjectIsNoLongerOffered) {
  const OneShotRow& row = GetParam();
  ControlRig rig;
  // The clip is added to the object hit only when the row names no holder. Otherwise a named
  // object of the rig plays it, and the object hit gets no clips.
  engine::Object* hit =
      rig.ahead("Thing", row.tag, row.holder.empty() ? std::vector<std::string>{row.clip} : std::vector<std::string>{});
  rig.press();
  // The second frame gives a press that was not dropped the chance to act again, which would show
  // up as a second sound.
  rig.tw.frames(2);
  engine::Object* holder = row.holder.empty() ? hit : rig.object(row.holder);
  EXPECT_TRUE(playing(holder, row.clip.c_str()));
  EXPECT_EQ(hit->tag(), "Untagged");
  EXPECT_FALSE(rig.button->activeSelf());
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf(row.sound.c_str())), 1);
}

// Each tag occurs once in this list, so the tag alone is a unique test name.
INSTANTIATE_TEST_SUITE_P(Levers, OneShotTest,
                         ::testing::Values(OneShotRow{"giljotinspak", "GiljotinKlinga", "giljotinOn", "giljotinLjud"},
                                           OneShotRow{"secretdoorbutton", "SecretDoorLeaf", "SecretDoorOpenLittle",
                                                      "secretDoorButton"},
                                           OneShotRow{"handskfack", "", "handskfackOpen", "secretDoorButton"},
                                           OneShotRow{"tavelspak", "Tavelspak", "Tavelspak", "bokhyllaLjud"},
                                           OneShotRow{"microdoor", "", "MicroDoorOpen", "microDoor"}),
                         [](const auto& info) { return info.param.tag; });

TEST(DoorControl, TheSecretDoorButtonShowsTheTriggerThatOpensItFully) {
  ControlRig rig;
  rig.ahead("Button", "secretdoorbutton");
  rig.press();
  rig.tw.frames(1);
  EXPECT_TRUE(rig.object("SecretDoorTrigger")->activeSelf());
}

TEST(DoorControl, TheFanHurtsOnceAndIsNotOfferedAgain) {
  ControlRig rig;
  rig.ahead("Fan", "fanhurt");
  rig.press();
  rig.tw.frames(1);
  EXPECT_TRUE(rig.control->playerFanHurt);
  EXPECT_TRUE(playing(rig.object("Main Camera"), "playerHurt"));
  EXPECT_FALSE(rig.button->activeSelf());
  // The fan is still ahead and a new press is raised, so only the hurt flag can keep the button
  // hidden and the sound count at one.
  rig.press();
  rig.tw.frames(2);
  EXPECT_FALSE(rig.button->activeSelf()) << "a hurt player is not offered the fan again";
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("fingerFan")), 1);
}

TEST(DoorControl, TheGaragePortOpensOnlyWithoutItsPadlock) {
  ControlRig rig;
  // The ray hits this panel, but the clip plays on the separate port object.
  engine::Object* panel = rig.ahead("GaragePortPanel", "garageport");
  engine::Object* port = rig.object("GaragePort");
  rig.press();
  rig.tw.frames(2);
  EXPECT_FALSE(playing(port, "garageportOpen"));
  EXPECT_TRUE(rig.object("garageportLockedText")->activeSelf());
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("brokenCarDoor")), 1) << "the locked port answers once";
  // True means that the padlock is off, whatever the name suggests. No new press is raised: the
  // one the locked port answered is still pending and opens it in the next frame.
  rig.control->garageportLock = true;
  rig.tw.frames(1);
  EXPECT_TRUE(playing(port, "garageportOpen"));
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("garagePortSound")), 1);
  rig.tw.frames(1);
  EXPECT_EQ(rig.tw.scene().findPath("GaragePortPanel"), nullptr) << "the panel the ray read is gone";
  (void)panel;
}

TEST(DoorControl, TheWindowRowOffersTheButtonOnlyAtAWindow) {
  ControlRig rig;
  rig.ahead("Window", "window");
  rig.button->setActive(true);
  rig.tw.frames(1);
  EXPECT_FALSE(rig.button->activeSelf()) << "not standing at it";
  rig.control->canJumpOut = true;
  rig.tw.frames(1);
  EXPECT_TRUE(rig.button->activeSelf());
  rig.press();
  // The press clears canJumpOut in the same frame, so the window is not offered again once the
  // climb has begun.
  rig.tw.frames(1);
  EXPECT_FALSE(rig.control->canJumpOut);
  EXPECT_FALSE(rig.button->activeSelf());
  EXPECT_FALSE(rig.object("PlayerHukarSigButton")->activeSelf()) << "the crouch button goes while he climbs";
}

TEST(DoorControl, AWindowIsClimbedOnlyStanding) {
  ControlRig rig;
  rig.ahead("Window", "window");
  rig.control->canJumpOut = true;
  rig.crawl->PlayerHukarSig = true;
  rig.press();
  rig.tw.frames(2);
  EXPECT_TRUE(rig.control->canJumpOut) << "crouched: the press does nothing";
  EXPECT_TRUE(rig.object("PlayerHukarSigButton")->activeSelf());
  rig.crawl->PlayerHukarSig = false;
  // Pressed afresh, so the test does not depend on whether the press made while crouched was kept.
  rig.press();
  rig.tw.frames(1);
  EXPECT_FALSE(rig.control->canJumpOut) << "standing: the climb starts";
}

// Inserting into the set fails on a tag seen before, which is how a second row for the same tag
// shows up. That check runs over the whole table, while the written list only proves that the tags
// it names are present.
TEST(DoorControlRows, EveryFamilyStateTagAndEverySpecialTagHasOneRow) {
  std::set<std::string> tags;
  for (std::size_t i = 0; i < game::doorControlRowCount(); ++i)
    EXPECT_TRUE(tags.insert(std::string(game::doorControlRow(i).tag)).second) << game::doorControlRow(i).tag;
  for (const char* tag :
       {"innerdoorClosed", "innerdoorOpen",    "innerdoorLocked",  "smalldoorLocked", "bakluckaLocked",
        "garageport",      "microdoor",        "prisondoorlocked", "fanhurt",         "window",
        "giljotinspak",    "secretdoorbutton", "bastuspakOff",     "bastuspakOn",     "bastubomUppe",
        "bastubomNere",    "brokencardoor",    "handskfack",       "tavelspak",       "golv",
        "Untagged",        "remoteLock"})
    EXPECT_TRUE(tags.count(tag)) << tag;
  EXPECT_EQ(game::doorControlRowFor("bastudoorLocked"), nullptr) << "a barred door is nobody's to open";
  EXPECT_EQ(game::doorControlRowFor("InnerdoorClosed"), nullptr) << "tags match with their case";
}

}  // namespace
