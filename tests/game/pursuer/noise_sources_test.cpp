// The noise-source family: a thing falls, touches the floor tagged "golv", makes its noise once
// (sound, her hearing flag, a marker), settles or goes as its row says, and a settled piece of
// furniture is put back by the tidy-up. One table of members, one set of checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/pursuer/furniture_controlls.h"
#include "game/pursuer/noise_sources.h"
#include "tests/game/pursuer/senses_rig.h"

namespace game {
// Failures name the member, not its address.
void PrintTo(const NoiseSourceMember* m, std::ostream* os) { *os << m->name; }
}  // namespace game

namespace senses_test {
namespace {

using game::NoiseSource;
using game::NoiseSourceMember;

constexpr const char* kPiece = "ChairSR1";  // a piece of the tidy-up's table
// Slot of the tidy-up's pieces that the Fall constructor overwrites with the chair's name and home
// object, so this test does not depend on what the slot held before.
constexpr std::size_t kPieceIndex = 12;
// Well away from x = 0, z = 0, where the chair lands, so a chair found exactly here was moved and
// did not just stay where it fell.
constexpr vec3 kHome{6, 0, 6};
// Lies beyond the floor, whose 20 m width ends at z = -10. A falling chair cannot end up here by
// itself, so an exact match proves the reset.
constexpr vec3 kResetPoint{0, 4, -12};

// A chair held 1.5 m over the floor, its noise volume on a child.
struct Fall : SensesRig {
  // Bound to the row passed in, not a copy of it, so the row has to outlive the fixture. The
  // initialisers below run in this order, after the SensesRig base has built tw; resetPoint and
  // chair have to come before whatever uses them.
  const NoiseSourceMember& member;
  engine::Object* floor = tw.create("Floor");
  engine::BoxCollider* floorCollider = floor->addComponent<engine::BoxCollider>();
  engine::Object* resetPoint = tw.create("ObjectResetPoint");
  engine::Object* chair = tw.create(kPiece);
  engine::BoxCollider* chairCollider = chair->addComponent<engine::BoxCollider>();
  engine::Rigidbody* chairBody = chair->addComponent<engine::Rigidbody>();
  engine::Object* volume = tw.create("Noise", chair);
  NoiseSource* source = nullptr;
  game::furnitureControlls* tidy = tw.add<game::furnitureControlls>("GameController");
  // World time at which fallToTheFloor() stopped. runUntil() counts from it, so it means nothing
  // until that call has been made.
  double noiseAt = -1;

  // Builds the whole scene before the first frame is run. A test may still change the setup after
  // construction, for example switch the pursuer off, and the change is in force when the fall
  // begins.
  explicit Fall(const NoiseSourceMember& m, const char* floorTag = "golv") : member(m) {
    floor->setTag(floorTag);
    // The floor box is 1 high and centred at -0.5, which puts its top at y = 0. Heights in the
    // tests can then be read as heights over the floor.
    floor->transform().setPosition({0, -0.5f, 0});
    floorCollider->size = {20, 1, 20};
    resetPoint->transform().setPosition(kResetPoint);
    chair->transform().setPosition({0, 1.5f, 0});
    chairCollider->size = {0.6f, 0.6f, 0.6f};
    auto* trigger = volume->addComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // Slightly larger than the 0.6 chair: it sticks out 0.05 on each side, so it reaches the floor
    // although the solid chair keeps it from sinking in.
    trigger->size = {0.7f, 0.7f, 0.7f};
    // Nothing may start on waking, or the log of started clips would hold an entry that no impact
    // caused.
    volume->addComponent<engine::AudioSource>()->playOnAwake = false;
    source = volume->addComponent<NoiseSource>(m);
    // What settles, moves or is destroyed is the chair, while the component itself sits on the
    // child volume.
    source->ParentObject = engine::Ref<engine::Object>(chair);
    source->spawnObject.prefab = kMarkerTemplate;
    source->ObjectLjud.name = "creak_1";
    // The single clip and the list share the prefix "creak_", so impacts() counts the noise
    // whichever of the two a member plays from.
    source->ObjectLjudList = {{"creak_1"}, {"creak_2"}};
    engine::Object* home = tw.create("ChairSR1Pos");
    home->transform().setPosition(kHome);
    tidy->pieces[kPieceIndex] = {{kPiece}, engine::Ref<engine::Object>(home)};
    // Both values differ from what a noise leaves behind (0 and, for some rows, false), so the
    // tests can tell a reset from a field that was never touched.
    morga->timerSearch = 7;
    morga->resetSafeTimer = true;
  }
  // Runs until the first noise (at most 3 s); false when none came.
  bool fallToTheFloor() {
    // One frame at a time, so that noiseAt is off by a frame at most. 180 frames make up the 3 s,
    // and the hearing flag ends the loop early.
    for (int i = 0; i < 180 && !morga->morgaHearObject; ++i) tw.frames(1);
    // Stored even when no noise came, so check the result before using runUntil().
    noiseAt = tw.time().time;
    return morga->morgaHearObject;
  }
  int impacts() {
    auto clips = clipsStarted();
    // Counts every impact clip since the world began, not since the last call, so the tests
    // compare running totals. rfind with position 0 is a prefix test.
    return static_cast<int>(
        std::count_if(clips.begin(), clips.end(), [](auto& c) { return c.rfind("creak_", 0) == 0; }));
  }
  // Takes a moment measured from the noise, not a duration. With the noise at 0.5 and the clock at
  // 0.6, runUntil(4.9) runs 4.8 s. Moments must come in rising order, since an earlier one gives a
  // negative duration.
  void runUntil(double sinceNoise) { tw.run(noiseAt + sinceNoise - tw.time().time); }
  // Searches both names because settling renames the chair. It goes by name and not through the
  // chair pointer, which cannot be relied on once the object is destroyed.
  bool chairGone() { return tw.scene().find(kPiece) == nullptr && tw.scene().find("ChairSR1(Clone)") == nullptr; }
};

// Becomes the suffix of the test's name, so member names have to be unique and made of letters,
// digits or underscores.
std::string memberName(const ::testing::TestParamInfo<const NoiseSourceMember*>& info) { return info.param->name; }

std::vector<const NoiseSourceMember*> allMembers() {
  std::vector<const NoiseSourceMember*> out;
  // The loop variable must be a reference: the address of a copy would dangle after each pass.
  for (const NoiseSourceMember& m : game::noiseSourceMembers()) out.push_back(&m);
  return out;
}

// Every TEST_P below runs once for each row. Expectations are worked out from the row's own
// fields, and EveryMemberHasItsRow checks those fields against a separate list.
class Member : public ::testing::TestWithParam<const NoiseSourceMember*> {};

TEST_P(Member, FallsAndMakesItsNoiseOnce) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m);
  // Fatal on failure, because the checks that follow only make sense after a noise.
  ASSERT_TRUE(f.fallToTheFloor()) << "no noise on touching the floor";
  EXPECT_FALSE(f.morga->startTimerSearch);
  EXPECT_FALSE(f.morga->MorgaSearching);
  EXPECT_EQ(f.morga->timerSearch, 0);
  // The fixture raised this flag, so it is still up unless the row clears it.
  EXPECT_EQ(f.morga->resetSafeTimer, !m.clearsResetSafeTimer);
  ASSERT_NE(f.marker(), nullptr);
  EXPECT_NEAR(f.marker()->transform().position().x, 0, 0.05f);
  // The chair started at 1.5 and its centre rests near 0.3. A limit of 0.6 rejects a marker placed
  // at the starting height.
  EXPECT_LT(f.marker()->transform().position().y, 0.6f) << "marked where it hit the floor";
  const int sounds = m.sound == game::NoiseSound::None ? 0 : 1;
  EXPECT_EQ(f.impacts(), sounds);

  // Lying on the floor, it makes no more noise.
  f.morga->morgaHearObject = false;
  // The flag was lowered by hand, so a second noise would show. One second is shorter than the
  // smallest settle or destroy delay in the rows (3), so the source still exists for the contact
  // below.
  f.tw.run(1);
  EXPECT_FALSE(f.morga->morgaHearObject);
  EXPECT_EQ(f.impacts(), sounds);
  EXPECT_EQ(f.count(game::noise::kMarkerName), 1);

  // A fresh contact while it is still there: the guarded ones have made their one noise.
  f.source->onTriggerEnter(*f.floorCollider);
  // The handler is called directly, so the result does not depend on whether the volume's collider
  // is still on. A guarded member leaves the flag down; an unguarded one raises it again.
  EXPECT_EQ(f.morga->morgaHearObject, !m.guarded);
  EXPECT_EQ(f.errors(), 0);
}

// A house without her (switched off before the thing started): it still lands with its sound,
// calls no one, leaves no marker, and that is no fault.
TEST_P(Member, WithNoPursuerItLandsWithItsSoundAndLeavesNoMarker) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m);
  f.morgaObject->setActive(false);
  // A fixed time, since the hearing flag stays down here and cannot tell when the chair landed. It
  // equals the limit in fallToTheFloor().
  f.tw.run(3);
  EXPECT_EQ(f.impacts(), m.sound == game::NoiseSound::None ? 0 : 1);
  EXPECT_EQ(f.count(game::noise::kMarkerName), 0);
  EXPECT_FALSE(f.morga->morgaHearObject);
  EXPECT_EQ(f.errors(), 0);
}

// Each delay is checked 0.1 s before and 0.1 s after it is due. Time only moves forward, so a row
// with several delays needs them to fall due in the order of the blocks below.
TEST_P(Member, SettlesOrGoesAsItsRowSaysAndTheTidyUpPutsFurnitureBack) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m);
  ASSERT_TRUE(f.fallToTheFloor());
  // With no earlier marker to remove, the remaining steps do not wait, and one frame is enough to
  // see them.
  f.tw.frames(1);
  EXPECT_EQ(f.volume->getComponent<engine::BoxCollider>()->enabled(), !m.ownColliderOff);
  if (m.freezeOwnBody) {
    EXPECT_TRUE(f.chairBody->isKinematic);
  }
  if (m.startHaveMakedSound) {
    f.runUntil(NoiseSource::kHaveMakedSoundDelay - 0.1);
    EXPECT_FALSE(f.source->haveMakedSound);
    f.runUntil(NoiseSource::kHaveMakedSoundDelay + 0.1);
    EXPECT_TRUE(f.source->haveMakedSound);
  }
  // Start of the parent's destroy delay, in seconds after the noise. It stays 0 for a row that
  // never settles. ObjectFallFloorDestroys settles at 3 and goes 10 later, at 13;
  // objectSoundAndDestroys does not settle and goes at 10.
  double settled = 0;
  // A negative delay means that the step never happens, while 0 would still count as a delay.
  if (m.settleAfter >= 0) {
    f.runUntil(m.settleAfter - 0.1);
    EXPECT_EQ(f.chair->name(), kPiece) << "not yet settled";
    f.runUntil(m.settleAfter + 0.1);
    // Settling renames the same object, so the chair pointer is still good here. The new name is
    // also what separates a settled piece from an untouched one in the tidy-up checks.
    EXPECT_EQ(f.chair->name(), "ChairSR1(Clone)");
    EXPECT_TRUE(f.chairBody->isKinematic);
    EXPECT_FALSE(f.chairCollider->enabled());
    settled = m.settleAfter;
  }
  if (m.destroyParentAfter >= 0) {
    f.runUntil(settled + m.destroyParentAfter - 0.1);
    EXPECT_FALSE(f.chairGone());
    f.runUntil(settled + m.destroyParentAfter + 0.1);
    EXPECT_TRUE(f.chairGone());
  }
  if (m.destroySelfAfter >= 0) {
    f.runUntil(m.destroySelfAfter - 0.1);
    EXPECT_NE(f.tw.scene().find("Noise"), nullptr);
    f.runUntil(m.destroySelfAfter + 0.1);
    // Looked up by name, because the volume and source pointers must not be followed after the
    // removal.
    EXPECT_EQ(f.tw.scene().find("Noise"), nullptr);
  }
  f.tw.run(1);
  EXPECT_EQ(f.errors(), 0);

  // The tidy-up: a settled piece comes back home with its plain name; anything else is left be.
  const bool wasSettled = m.settleAfter >= 0 && m.destroyParentAfter < 0;
  // Has to be read before the tidy-up runs: afterwards the plain name may belong to a newly made
  // piece. A row that settles and is then destroyed counts as gone, not as settled.
  const bool chairThere = !f.chairGone();
  // The tidy-up is a sequence spread over time, so it needs frames to finish; 0.6 s has to be
  // enough.
  auto handle = f.tidy->startSequence(f.tidy->cleanUp());
  f.tw.run(0.6);
  EXPECT_FALSE(handle.running());
  engine::Object* standing = f.tw.scene().find(kPiece);
  if (wasSettled) {
    ASSERT_NE(standing, nullptr);
    // The piece at home is a new object, not the old chair moved back. Only the pointer's value is
    // compared, since the old chair may be gone.
    EXPECT_NE(standing, f.chair);
    EXPECT_EQ(standing->transform().position(), kHome);
    EXPECT_EQ(f.tw.scene().find("ChairSR1(Clone)"), nullptr);
  } else if (chairThere) {
    EXPECT_EQ(standing, f.chair) << "not settled: not the tidy-up's to replace";
  } else {
    EXPECT_EQ(standing, nullptr) << "gone for good: nothing to restore";
  }
}

// The removal takes 0.5 s, so the checks at 0.45 and 0.55 stand on either side of it. The rename
// and the sound are expected at once, the collider change only after the removal.
TEST_P(Member, TheMarkerItReplacedGoesHalfASecondLaterBeforeTheRestFollows) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m);
  engine::Object* earlier = f.placeMarker("TempNavObjects(Clone)", {9, 0, 9});
  ASSERT_TRUE(f.fallToTheFloor());
  EXPECT_EQ(earlier->name(), "TempNavObjects(Clone)Old");
  EXPECT_EQ(f.impacts(), m.sound == game::NoiseSound::None ? 0 : 1) << "the sound does not wait";
  f.runUntil(0.45);
  EXPECT_EQ(f.count(game::noise::kOldMarkerName), 1);
  // Still on for all rows, including those that switch it off later.
  EXPECT_EQ(f.volume->getComponent<engine::BoxCollider>()->enabled(), true) << "the rest waits for the removal";
  f.runUntil(0.55);
  EXPECT_EQ(f.count(game::noise::kOldMarkerName), 0);
  EXPECT_EQ(f.volume->getComponent<engine::BoxCollider>()->enabled(), !m.ownColliderOff);
}

TEST_P(Member, WithOnlyAnOldMarkerLeftItMarksTheNoiseOnlyWhenItsRowSaysSo) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m);
  f.placeMarker("TempNavObjects(Clone)Old", {9, 0, 9});
  // The hearing flag goes up for every row, even one that leaves no marker.
  ASSERT_TRUE(f.fallToTheFloor());
  f.tw.frames(1);
  EXPECT_EQ(f.count(game::noise::kOldMarkerName), 0);
  const bool marks = m.onlyOld == game::noise::OnlyOld::RemoveAndCreate;
  EXPECT_EQ(f.count(game::noise::kMarkerName), marks ? 1 : 0);
  // BeforeMarker sounds regardless, WithNewMarker only if a marker is made.
  // ObjectFallFloorMultiple makes one and is heard; PlanksMakesSound just removes the old one and
  // stays silent.
  const bool sounds =
      m.sound == game::NoiseSound::BeforeMarker || (m.sound == game::NoiseSound::WithNewMarker && marks);
  EXPECT_EQ(f.impacts(), sounds ? 1 : 0);
}

TEST_P(Member, ThePlayerAndTheResetFloor) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m);
  engine::Object* player = f.tw.create("Player");
  player->setTag("Player");
  // Both extra colliders stand clear of the falling chair, so the only contacts with them are the
  // ones made by hand below.
  player->transform().setPosition({4, 1, 0});
  auto* playerCollider = player->addComponent<engine::BoxCollider>();
  engine::Object* edge = f.tw.create("ResetFloor");
  edge->setTag("resetfloor");
  edge->transform().setPosition({-8, 0, 0});
  auto* edgeCollider = edge->addComponent<engine::BoxCollider>();
  f.tw.frames(1);
  auto& physics = engine::physics(f.tw.world());

  f.source->onTriggerEnter(*playerCollider);
  // The ignored pair is the chair's solid collider and the player, not the noise volume. No sound
  // has been made yet, so only the rows that always ignore him qualify.
  EXPECT_EQ(physics.collisionIgnored(*f.chairCollider, *playerCollider), m.ignorePlayerAlways);
  // Set by hand in place of a real noise and its delay, to reach the second case while the chair
  // is still in the air.
  f.source->haveMakedSound = true;
  f.source->onTriggerEnter(*playerCollider);
  EXPECT_EQ(physics.collisionIgnored(*f.chairCollider, *playerCollider),
            m.ignorePlayerAlways || m.ignorePlayerAfterSound);
  EXPECT_FALSE(f.morga->morgaHearObject) << "the player is not the floor";

  f.source->onTriggerEnter(*edgeCollider);
  // Checked both ways: a row without the reset must leave the chair where it was.
  EXPECT_EQ(f.chair->transform().position() == kResetPoint, m.resetFloor);
  EXPECT_FALSE(f.morga->morgaHearObject);
  EXPECT_EQ(f.errors(), 0);
}

TEST_P(Member, GravelCountsOnlyForTheThingsRemovedAfterTheirNoise) {
  const NoiseSourceMember& m = *GetParam();
  Fall f(m, "grus");
  // For rows that ignore gravel this runs the full 3 s before it returns false.
  EXPECT_EQ(f.fallToTheFloor(), m.alsoGravel);
}

TEST_P(Member, IsRegisteredUnderItsOwnNameWithTheFieldsItUses) {
  const NoiseSourceMember& m = *GetParam();
  testing_support::TestWorld tw;  // the game's types are registered with its first world
  auto made = engine::componentRegistry().create(m.name);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->typeName(), m.name);
  auto names = engine::fieldNames(*made);
  auto lists = [&](const char* field) { return std::find(names.begin(), names.end(), field) != names.end(); };
  EXPECT_TRUE(lists("Morga"));
  EXPECT_TRUE(lists("spawnObject"));
  // The field list has to match in both directions: a field that the member does not use must be
  // absent too.
  EXPECT_EQ(lists("ObjectLjud"), m.sound != game::NoiseSound::None);
  EXPECT_EQ(lists("touchGround"), m.guarded);
  EXPECT_EQ(lists("haveMakedSound"), m.startHaveMakedSound);
  EXPECT_EQ(lists("objectResetPos"), m.resetFloor);
}

INSTANTIATE_TEST_SUITE_P(NoiseSources, Member, ::testing::ValuesIn(allMembers()), memberName);

// The members as the house needs them, written out independently of the code's table.
struct Expected {
  // The rows are filled in by position. Moving or inserting a field here shifts the neighbouring
  // flags in each row without a compile error, as long as the types still fit.
  const char* name;
  bool gravel, guard, safeTimer;
  game::NoiseSound sound;
  bool clipList;
  game::noise::OnlyOld onlyOld;
  bool ownOff, freeze, haveMaked;
  float settle, destroyParent, destroySelf;
  bool playerAlways, playerLater, reset;
};

TEST(NoiseSources, EveryMemberHasItsRow) {
  using enum game::NoiseSound;
  constexpr auto R = game::noise::OnlyOld::Remove;
  constexpr auto C = game::noise::OnlyOld::RemoveAndCreate;
  // Stands for a delay that never comes, the negative case tested in the settle checks.
  constexpr float no = -1;
  const Expected rows[] = {
      {"objectFallFloor", false, true, true, BeforeMarker, false, C, true, false, false, 5, no, no, false, false,
       false},
      {"ObjectFallFloorDestroys", false, true, false, BeforeMarker, false, C, true, false, false, 3, 10, no, false,
       false, false},
      {"ObjectFallFloorMultiple", false, false, false, WithNewMarker, false, C, true, false, false, 5, no, no, false,
       false, false},
      {"objectsFallFloorTavla", false, false, true, BeforeMarker, true, R, false, false, false, 6, no, no, false, false,
       false},
      {"ljusstakeFallFloar", false, false, true, BeforeMarker, false, C, true, false, false, 3, no, no, false, false,
       false},
      {"HandObjectFalls", false, false, true, BeforeMarker, false, R, false, false, false, no, no, no, true, false,
       true},
      {"noiceObjectFalls", true, false, false, None, false, R, false, true, false, no, no, 5, false, false, false},
      {"PlanksMakesSound", false, false, true, WithNewMarker, false, R, false, false, true, no, no, no, false, true,
       false},
      {"KartongMakeSound", false, false, true, BeforeMarker, false, R, false, false, true, no, no, no, false, true,
       false},
      {"objectSoundAndDestroys", false, false, true, BeforeMarker, false, R, false, false, true, no, 10, no, false,
       true, false},
      {"arrowFalls", false, false, false, WithNewMarker, false, R, false, false, false, no, no, no, false, false, true},
  };
  // Equal sizes together with a successful lookup of each distinct name mean that the table has no
  // member beyond these rows.
  ASSERT_EQ(game::noiseSourceMembers().size(), std::size(rows));
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.name);
    const NoiseSourceMember* m = game::noiseSourceMember(e.name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->alsoGravel, e.gravel);
    EXPECT_EQ(m->guarded, e.guard);
    EXPECT_EQ(m->clearsResetSafeTimer, e.safeTimer);
    EXPECT_EQ(m->sound, e.sound);
    EXPECT_EQ(m->clipList, e.clipList);
    EXPECT_EQ(m->onlyOld, e.onlyOld);
    EXPECT_EQ(m->ownColliderOff, e.ownOff);
    EXPECT_EQ(m->freezeOwnBody, e.freeze);
    EXPECT_EQ(m->startHaveMakedSound, e.haveMaked);
    // Exact comparison is fine here, since small whole numbers have exact float values.
    EXPECT_EQ(m->settleAfter, e.settle);
    EXPECT_EQ(m->destroyParentAfter, e.destroyParent);
    EXPECT_EQ(m->destroySelfAfter, e.destroySelf);
    EXPECT_EQ(m->ignorePlayerAlways, e.playerAlways);
    EXPECT_EQ(m->ignorePlayerAfterSound, e.playerLater);
    EXPECT_EQ(m->resetFloor, e.reset);
  }
  EXPECT_EQ(game::noiseSourceMember("objectfallfloor"), nullptr) << "names are exact";
}

TEST(NoiseSources, APaintingPicksItsClipFromItsListAndIsRenamedOnce) {
  Fall f(*game::noiseSourceMember("objectsFallFloorTavla"));
  ASSERT_TRUE(f.fallToTheFloor());
  // This member is not guarded, so the direct call counts as another noise and starts a second
  // settle delay while the first is still running.
  f.source->onTriggerEnter(*f.floorCollider);  // a bounce: a second noise
  EXPECT_EQ(f.impacts(), 2);
  // Both noises came at nearly the same time and the settle delay is 6, so 7 s covers both.
  f.tw.run(7);
  EXPECT_EQ(f.chair->name(), "ChairSR1(Clone)") << "two settles, one rename";
}

}  // namespace
}  // namespace senses_test
