// The open-close family: every member through a whole open and close, as its row says; the
// rattle, the unlock, the self-locking doors and the Practice rule.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/common/game_settings.h"
#include "game/doors/door_family.h"
#include "tests/game/doors/door_rig.h"

namespace {

using door_rig::count;
using door_rig::DoorRig;
using door_rig::soundOf;
using door_rig::soundsStarted;
using game::DoorMember;
using game::WhileMoving;

// The length of one simulated frame; the settle checks below step a few of these to either side of
// a timer's end.
constexpr float kFrame = testing_support::TestWorld::kFrame;

}  // namespace

namespace game {
// Members print as their type names.
void PrintTo(const DoorMember* m, std::ostream* os) { *os << m->typeName; }
}  // namespace game

namespace {

// The parameter is a pointer to a row of the member table, so a test reads the row itself and no
// copy of it.
class DoorMemberTest : public ::testing::TestWithParam<const DoorMember*> {};

// gtest builds the test name from this, so each type name must be unique in the table and hold
// only letters, digits and underscores.
std::string memberName(const ::testing::TestParamInfo<const DoorMember*>& info) { return info.param->typeName; }

// The sound a member plays for one of its fields (a close that names the open field plays that).
std::string played(const char* field) { return field ? soundOf(field) : std::string(); }

// One rig goes through both halves of the cycle, because the closing checks need the settled open
// state that the first half leaves. Each half starts a clip, reads the moving state one frame
// later, then looks just before and just after the settle time of the row. The sounds are counted
// over the whole test, not per half.
TEST_P(DoorMemberTest, OpensSettlesClosesAndSettlesBackAsItsRowSays) {
  const DoorMember& m = *GetParam();
  DoorRig rig(m);
  // The rig hands over an inactive leaf, so the member starts only here; the frame lets it finish
  // starting before a clip plays.
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  const bool colliderOff = m.moving == WhileMoving::ColliderOff;

  rig.play(m.openClip);
  rig.tw.frames(1);
  EXPECT_EQ(rig.leaf->tag(), "Untagged") << "moving";
  EXPECT_TRUE(rig.door->DoorOpen);
  // Members that do not list DoorMoving keep it false even in motion, so the door itself is asked
  // which value to expect.
  EXPECT_EQ(rig.door->DoorMoving, rig.door->listsDoorMoving());
  EXPECT_EQ(rig.solid->enabled(), !colliderOff) << "the leaf's collider while it opens";
  EXPECT_EQ(rig.obstacle->carving, m.carvesWhileOpen) << "the obstacle carves from the opening";
  EXPECT_EQ(count(soundsStarted(rig.tw), played(m.sounds.open)), m.sounds.open ? 1 : 0);

  // One frame has passed since the clip started, so this stops about two frames short of the
  // settle time, and the four frames run next end about two frames past it. The margin absorbs
  // rounding to whole frames but still catches a settle that is a few frames off.
  rig.tw.run(m.openSettle - 3 * kFrame);
  EXPECT_EQ(rig.leaf->tag(), "Untagged") << "still moving just before the open settle";
  rig.tw.run(4 * kFrame);
  EXPECT_EQ(rig.leaf->tag(), m.openTag);
  EXPECT_FALSE(rig.door->DoorMoving);
  EXPECT_TRUE(rig.solid->enabled());
  EXPECT_EQ(rig.obstacle->carving, m.carvesWhileOpen) << "open, it still carves";

  rig.play(m.closeClip);
  rig.tw.frames(1);
  EXPECT_EQ(rig.leaf->tag(), "Untagged");
  EXPECT_FALSE(rig.door->DoorOpen);
  EXPECT_EQ(rig.solid->enabled(), !colliderOff) << "the leaf's collider while it closes";
  // Starts are never cleared from the list, so the opening is still in it: a close that shares the
  // open sound counts 1 + 1 = 2, one with its own sound counts 1, and a row without a close sound
  // expects 0.
  const int closes = count(soundsStarted(rig.tw), played(m.sounds.close));
  const bool oneSoundBothWays = m.sounds.close && std::string(m.sounds.close) == m.sounds.open;
  EXPECT_EQ(closes, !m.sounds.close ? 0 : oneSoundBothWays ? 2 : 1);

  rig.tw.run(m.closeSettle - 3 * kFrame);
  EXPECT_EQ(rig.leaf->tag(), "Untagged") << "still moving just before the close settle";
  rig.tw.run(4 * kFrame);
  // A row that locks on closing ends with the locked tag, whatever its closedTag says.
  EXPECT_EQ(rig.leaf->tag(), m.closeLocks ? "innerdoorLocked" : m.closedTag);
  EXPECT_FALSE(rig.door->DoorMoving);
  EXPECT_TRUE(rig.solid->enabled());
  EXPECT_FALSE(rig.obstacle->carving) << "shut, it stops carving";
}

TEST_P(DoorMemberTest, ThePracticeLevelSwitchesOnlyTheMembersOwnObstacleOff) {
  const DoorMember& m = *GetParam();
  DoorRig rig(m);
  // The level is chosen while the leaf is still inactive, so it is already in force when the
  // member starts.
  game::GameSettings(rig.tw.settings()).chooseDifficulty(game::kPractice);
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  // The rig links "obs" only for rows that switch the obstacle off; for the others this checks
  // that the obstacle stays on.
  EXPECT_EQ(rig.obstacle->enabled(), !m.practiceObstacleOff);
}

TEST_P(DoorMemberTest, LockedClipsRattleOnlyTheMembersThatWatchThem) {
  const DoorMember& m = *GetParam();
  // A member without a locked tag starts from its closed one, so the negative case runs on an
  // ordinary shut door.
  DoorRig rig(m, m.lockedTag ? m.lockedTag : m.closedTag);
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  // The locked clip of an inner door, which a member without one of its own does not carry.
  const char* rattle = m.lockedClip ? m.lockedClip : "InnerdoorLocked";
  // The rig has already added the clip for rows that name one. The others get it here, as
  // otherwise there would be no rattle for them to ignore.
  if (!rig.clips->has(rattle)) door_rig::addClip(*rig.clips, rattle, 0.3f);
  // Read after the first frame, so that only a change made by the rattle itself can fail the
  // comparison.
  const std::string tagBefore = rig.leaf->tag();
  rig.play(rattle);
  rig.tw.frames(2);
  EXPECT_EQ(rig.door->doorLocked, m.lockedClip != nullptr);
  EXPECT_EQ(rig.leaf->tag(), tagBefore) << "a rattle never changes the tag";
  // A member may watch for a locked clip and still have no sound for it; then only the flag and
  // the tag are checked.
  if (m.sounds.locked) {
    EXPECT_EQ(count(soundsStarted(rig.tw), soundOf(m.sounds.locked)), 1);
  }
}

// Takes the whole table, so a new row goes through all three tests above without a change here.
INSTANTIATE_TEST_SUITE_P(EveryMember, DoorMemberTest, ::testing::ValuesIn(game::kDoorMembers), memberName);

// The locked doors: the first rattle is heard once, a second one is refused while its timer runs.
struct RattleCase {
  // The row must name a locked tag, a locked clip and a locked sound, since the test uses all
  // three as they are.
  const DoorMember* member;
  // Seconds, counted from the first rattle. It must be above 0.65, so that the second refused try
  // comes after the one at 0.5 s.
  float refusedFor;
};

void PrintTo(const RattleCase& c, std::ostream* os) { *os << c.member->typeName; }

class RattleTest : public ::testing::TestWithParam<RattleCase> {};

// With a timer of 1.0 s the tries come at 0, 0.5, 0.85 and 1.1 s, and the sound count reads 1, 1,
// 1 and 2. The try at 0.85 s plays a 0.1 s clip that ends before the timer does, so it cannot
// still be playing when rattles are accepted again. Refused tries must not restart the timer
// either, or the last one would go unheard.
TEST_P(RattleTest, ASecondRattleIsRefusedUntilTheTimerRunsOut) {
  const auto [member, refusedFor] = GetParam();
  DoorRig rig(*member, member->lockedTag);
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  const std::string locked = soundOf(member->sounds.locked);

  const double t0 = rig.tw.time().time;  // the times below are from the first rattle
  // Turns a time since the first rattle into the duration that run() takes, less what has already
  // passed. The extra frames after each try therefore do not push later ones back, but the times
  // must be given in rising order.
  auto runTo = [&](double at) { rig.tw.run(t0 + at - rig.tw.time().time); };
  rig.play(member->lockedClip);
  rig.tw.frames(1);
  EXPECT_EQ(count(soundsStarted(rig.tw), locked), 1);
  // Two more rattles while the timer runs, the last just before it ends: both refused.
  for (float at : {0.5f, refusedFor - 0.15f}) {
    runTo(at);
    rig.play(member->lockedClip);
    rig.tw.frames(2);
    EXPECT_EQ(count(soundsStarted(rig.tw), locked), 1) << "refused at " << at << " s";
  }
  runTo(refusedFor + 0.1f);
  EXPECT_EQ(count(soundsStarted(rig.tw), locked), 1) << "a refused rattle is not heard later";
  rig.play(member->lockedClip);
  rig.tw.frames(2);
  EXPECT_EQ(count(soundsStarted(rig.tw), locked), 2) << "heard again once the timer has run out";
}

INSTANTIATE_TEST_SUITE_P(LockedDoors, RattleTest,
                         ::testing::Values(RattleCase{&game::kInnerDoor, 1.0f}, RattleCase{&game::kSmallDoor, 1.0f},
                                           RattleCase{&game::kSelfLockingDoor, 1.3f},
                                           RattleCase{&game::kBackDoor, 1.3f}),
                         [](const auto& info) { return std::string(info.param.member->typeName); });

// The tag the door holds when the clip starts decides the sound: from locked, the unlock sound
// replaces the opening one. The test never changes the tag itself.
TEST(InnerDoor, OpenedFromLockedItIsHeardBeingUnlockedAndSettlesOpen) {
  DoorRig rig(game::kInnerDoor, "innerdoorLocked");
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  rig.play("InnerdoorOpen");  // as the pursuer does after rattling it
  rig.tw.frames(1);
  const auto sounds = soundsStarted(rig.tw);
  EXPECT_EQ(count(sounds, soundOf("doorUnLockedLjud")), 1);
  EXPECT_EQ(count(sounds, soundOf("doorOpen")), 0) << "the unlock instead of the opening";
  rig.tw.run(1.1f);
  EXPECT_EQ(rig.leaf->tag(), "innerdoorOpen");
}

// Unlike the inner door, this one plays its ordinary opening sound even when it starts from
// locked.
TEST(SmallDoor, OpenedFromLockedItMakesItsOpeningSound) {
  DoorRig rig(game::kSmallDoor, "smalldoorLocked");
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  rig.play("SmallDoorOpen");
  rig.tw.frames(1);
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("doorOpen")), 1);
}

TEST(SelfLockingDoor, ClosesItself4sAfterItStartsOpeningAndIsLocked1sAfterThat) {
  DoorRig rig(game::kSelfLockingDoor);
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  rig.play("InnerdoorOpen");
  rig.tw.frames(1);
  rig.tw.run(3.9f);
  EXPECT_EQ(rig.leaf->tag(), "innerdoorOpen") << "still open at 3.9 s";
  EXPECT_TRUE(rig.door->DoorOpen);
  rig.tw.run(0.2f);
  EXPECT_EQ(rig.leaf->tag(), "Untagged") << "closing itself at 4 s";
  EXPECT_FALSE(rig.door->DoorOpen);
  EXPECT_EQ(count(soundsStarted(rig.tw), soundOf("doorClose")), 1);
  rig.tw.run(0.8f);
  EXPECT_EQ(rig.leaf->tag(), "Untagged");
  rig.tw.run(0.2f);
  EXPECT_EQ(rig.leaf->tag(), "innerdoorLocked") << "locked 1 s after it started closing";
}

// The close starts 0.5 s into the opening and the tag is read 1.7 s after the opening began. The
// unlock test above shows an opening settled by about 1.1 s, so a leftover open settle has had its
// chance to act by then.
TEST(InnerDoor, AClosingStartedWhileOpeningIsNotUndoneByTheOpenSettle) {
  DoorRig rig(game::kInnerDoor);
  rig.leaf->setActive(true);
  rig.tw.frames(1);
  rig.play("InnerdoorOpen");
  rig.tw.run(0.5f);
  rig.play("InnerdoorClose");
  rig.tw.run(1.2f);
  EXPECT_EQ(rig.leaf->tag(), "innerdoorClosed");
}

// Pass-through: the player who reaches into a swinging door goes through its leaf; once it is
// still, whoever comes in meets it again (the small door restores only the player).
struct PassCase {
  const DoorMember* member;
  // Whether a still door also ends an ignored collision for a collider that is not the player's.
  bool restoresOthers;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.member->typeName; }

class PassThroughTest : public ::testing::TestWithParam<PassCase> {};

// The trigger method is called directly, so no body has to be moved into the volume. The same two
// colliders meet the door in three states: still, swinging and settled.
TEST_P(PassThroughTest, OnlyTheMovingDoorLetsThePlayerThrough) {
  const auto [member, restoresOthers] = GetParam();
  DoorRig rig(*member);
  rig.leaf->setActive(true);
  engine::Object* player = rig.tw.create("Player");
  player->setTag("Player");
  auto* body = player->addComponent<engine::CharacterController>();
  engine::Object* box = rig.tw.create("Box");
  auto* other = box->addComponent<engine::BoxCollider>();
  rig.tw.frames(1);
  auto& physics = engine::physics(rig.tw.world());

  rig.door->onTriggerEnter(*body);
  EXPECT_FALSE(physics.collisionIgnored(*rig.solid, *body)) << "a still door stops him";
  rig.play(member->openClip);
  rig.tw.frames(1);
  rig.door->onTriggerEnter(*body);
  rig.door->onTriggerEnter(*other);
  EXPECT_TRUE(physics.collisionIgnored(*rig.solid, *body)) << "he passes the swinging leaf";
  EXPECT_FALSE(physics.collisionIgnored(*rig.solid, *other)) << "only the player passes";

  // The door never ignores the box by itself, so the pair is set by hand; otherwise there would be
  // nothing to show whether the settled door restores it.
  physics.ignoreCollision(*rig.solid, *other, true);
  // Long enough for these members to settle. The entries that follow are needed too, as it is on
  // entering that a still door restores the collision.
  rig.tw.run(1.1f);
  rig.door->onTriggerEnter(*body);
  rig.door->onTriggerEnter(*other);
  EXPECT_FALSE(physics.collisionIgnored(*rig.solid, *body)) << "settled, the leaf stops him again";
  EXPECT_EQ(physics.collisionIgnored(*rig.solid, *other), !restoresOthers);
}

INSTANTIATE_TEST_SUITE_P(MovingMembers, PassThroughTest,
                         ::testing::Values(PassCase{&game::kInnerDoor, true}, PassCase{&game::kSmallDoor, false},
                                           PassCase{&game::kBaklucka, true}),
                         [](const auto& info) { return std::string(info.param.member->typeName); });

}  // namespace
