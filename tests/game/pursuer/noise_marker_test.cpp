// The noise-marker protocol: the three cases, the 0.5 s removal of a replaced marker, and the
// sources that follow it without their own table row (the creaking spots, the clock).
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/pursuer/morga_hear.h"
#include "game/pursuer/noise_marker.h"
#include "game/pursuer/wall_clock.h"
#include "tests/game/pursuer/senses_rig.h"

namespace senses_test {
namespace {

using game::noise::NoiseCall;
using game::noise::OnlyOld;
using game::noise::Placed;

// Something that makes a noise when told to.
class Noisy final : public engine::Component {
  COMPONENT_TYPE(Noisy)
 public:
  // Written by the callback below, so it describes the latest noise that reported back.
  game::noise::Placement last;
  // The sequence belongs to this component, and its callback captures the component itself, so the
  // source must live until the placement has been reported.
  void noise(game::EnemyAIMorga& pursuer, const NoiseCall& call) {
    startSequence(game::noise::makeNoise(*this, pursuer, {kMarkerTemplate}, call,
                                         [this](const game::noise::Placement& p) { last = p; }));
  }
};

struct Protocol : SensesRig {
  Noisy* source = tw.add<Noisy>("Source");
  Protocol() {
    source->transform().setPosition({3, 0, 4});
    tw.frames(1);
  }
  // Returns the result straight after starting the sequence. This relies on the placement being
  // reported before the sequence first waits; a wait ahead of the callback would make this return
  // the previous result.
  Placed noise(NoiseCall call = {}) {
    source->noise(*morga, call);
    return source->last.how;
  }
};

struct CaseRow {
  const char* what;
  bool current, old;  // markers there before the noise
  OnlyOld onlyOld;
  Placed expected;
  // A replaced marker is renamed, not deleted, and so adds to the old ones: one current and one
  // old beforehand give one current and two old.
  int currentAfter, oldAfter;  // right after the noise, once the frame's removals are done
};

class ThreeCases : public ::testing::TestWithParam<CaseRow> {};

TEST_P(ThreeCases, MarkersAfterTheNoise) {
  const CaseRow row = GetParam();
  Protocol p;
  engine::Object* current = row.current ? p.placeMarker("TempNavObjects(Clone)", {9, 0, 9}) : nullptr;
  if (row.old) p.placeMarker("TempNavObjects(Clone)Old", {8, 0, 8});
  // The delayed removal is switched off, so the counts reflect the placement alone.
  EXPECT_EQ(p.noise({.onlyOld = row.onlyOld, .removeReplacedLater = false}), row.expected);
  p.tw.frames(1);
  EXPECT_EQ(p.count(game::noise::kMarkerName), row.currentAfter);
  EXPECT_EQ(p.count(game::noise::kOldMarkerName), row.oldAfter);
  if (row.currentAfter) {
    ASSERT_NE(p.marker(), nullptr);
    // Comparing pointers tells a newly made marker from the earlier one moved to the source, which
    // a count could not do.
    EXPECT_NE(p.marker(), current) << "a new marker, not the old one";
    EXPECT_EQ(p.marker()->transform().position(), vec3(3, 0, 4)) << "at the source";
    EXPECT_EQ(p.source->last.marker, p.marker());
  } else {
    EXPECT_EQ(p.source->last.marker, nullptr);
  }
  if (current) {
    EXPECT_EQ(current->name(), "TempNavObjects(Clone)Old");
  }
  EXPECT_TRUE(p.morga->morgaHearObject) << "called in every case";
}

// An old marker is removed only when no current one exists; otherwise it stays beside the one just
// replaced. RemoveAndCreate differs from Remove in also leaving a new marker, though both report
// OldRemoved.
INSTANTIATE_TEST_SUITE_P(
    NoiseMarker, ThreeCases,
    ::testing::Values(CaseRow{"current there", true, false, OnlyOld::Remove, Placed::Replaced, 1, 1},
                      CaseRow{"current and old there", true, true, OnlyOld::Remove, Placed::Replaced, 1, 2},
                      CaseRow{"only old, remove", false, true, OnlyOld::Remove, Placed::OldRemoved, 0, 0},
                      CaseRow{"only old, remove and create", false, true, OnlyOld::RemoveAndCreate, Placed::OldRemoved,
                              1, 0},
                      CaseRow{"none", false, false, OnlyOld::Remove, Placed::Fresh, 1, 0}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may hold only letters, digits and underscores, so "only old, remove" becomes
      // "only_old__remove". The descriptions must stay distinct after this replacement.
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(NoiseMarker, CallsThePursuerAndClearsWhatTheCallAsks) {
  struct Row {
    bool clearTimerSearch, clearResetSafeTimer;
  };
  for (Row row : {Row{true, true}, Row{true, false}, Row{false, false}}) {
    Protocol p;
    // Everything the call might clear is raised first, so a flag found down afterwards was lowered
    // by the noise. The first two are lowered in every row, while the count of 6 and the safe
    // timer depend on the options.
    p.morga->startTimerSearch = p.morga->MorgaSearching = p.morga->resetSafeTimer = true;
    p.morga->timerSearch = 6;
    p.noise({.clearTimerSearch = row.clearTimerSearch, .clearResetSafeTimer = row.clearResetSafeTimer});
    EXPECT_TRUE(p.morga->morgaHearObject);
    EXPECT_FALSE(p.morga->startTimerSearch);
    EXPECT_FALSE(p.morga->MorgaSearching);
    EXPECT_EQ(p.morga->timerSearch, row.clearTimerSearch ? 0 : 6);
    EXPECT_EQ(p.morga->resetSafeTimer, !row.clearResetSafeTimer);
  }
}

TEST(NoiseMarker, AReplacedMarkerGoesHalfASecondLaterOnlyWhenTheSourceRemovesIt) {
  for (bool removes : {true, false}) {
    SCOPED_TRACE(removes ? "removes" : "leaves it");
    Protocol p;
    engine::Object* first = p.placeMarker("TempNavObjects(Clone)", {9, 0, 9});
    p.noise({.removeReplacedLater = removes});
    // The looks at 0.45 and 0.55 s bracket the removal; the one 2 s later shows that a marker left
    // in place is not taken away late.
    p.tw.run(0.45);
    EXPECT_EQ(p.oldMarker(), first) << "still there before 0.5 s";
    p.tw.run(0.1);
    EXPECT_EQ(p.count(game::noise::kOldMarkerName), removes ? 0 : 1);
    p.tw.run(2);
    EXPECT_EQ(p.count(game::noise::kOldMarkerName), removes ? 0 : 1);
    EXPECT_EQ(p.count(game::noise::kMarkerName), 1);
  }
}

TEST(NoiseMarker, TwoNoisesThreeTenthsApartLeaveOnlyTheSecondMarker) {
  Protocol p;
  engine::Object* before = p.placeMarker("TempNavObjects(Clone)", {9, 0, 9});
  p.noise();
  engine::Object* first = p.marker();
  p.tw.run(0.3);
  p.source->transform().setPosition({-2, 0, 1});
  p.noise();
  engine::Object* second = p.marker();
  ASSERT_NE(second, first);
  EXPECT_EQ(first->name(), "TempNavObjects(Clone)Old");
  EXPECT_EQ(p.count(game::noise::kOldMarkerName), 2);

  p.tw.run(0.25);  // 0.55 s after the first noise: the marker it replaced is gone
  EXPECT_EQ(p.count(game::noise::kOldMarkerName), 1);
  EXPECT_TRUE(before->destroyRequested());
  EXPECT_EQ(p.oldMarker(), first);

  p.tw.run(0.3);  // 0.55 s after the second
  EXPECT_EQ(p.count(game::noise::kOldMarkerName), 0);
  EXPECT_EQ(p.marker(), second);
  EXPECT_EQ(second->transform().position(), vec3(-2, 0, 1)) << "she is called to the latest noise";
}

// The creaking spot and the clock share the protocol without the delayed removal.
struct Spots : SensesRig {
  engine::Object* player = tw.create("Player");
  engine::BoxCollider* playerBody = player->addComponent<engine::BoxCollider>();
  // This object has no player tag, so its entry must leave the pursuer uncalled.
  engine::BoxCollider* stranger = tw.create("Cat")->addComponent<engine::BoxCollider>();
  Spots() { player->setTag("Player"); }
};

// When only an old marker is left, the creak still calls her, but it removes that marker, places
// none and plays no clip. In the other two cases it marks the spot and sounds once.
TEST(MorgaHear, TheCreakCallsHerMarksTheSpotAndSoundsExceptWhenOnlyAnOldMarkerIsLeft) {
  struct Row {
    const char* what;
    bool current, old;
    int clips, currentAfter, oldAfter;
  };
  const Row rows[] = {
      {"none", false, false, 1, 1, 0},
      {"current", true, false, 1, 1, 1},
      {"only old", false, true, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Spots s;
    engine::Object* spot = s.tw.create("Creak");
    spot->transform().setPosition({1, 0, 2});
    spot->addComponent<engine::AudioSource>()->playOnAwake = false;
    auto* hear = spot->addComponent<game::MorgaHear>();
    hear->Morga = engine::Ref<engine::Object>(s.morgaObject);
    hear->spawnObject.prefab = kMarkerTemplate;
    hear->PlayerLjud.name = "creak_1";
    if (row.current) s.placeMarker("TempNavObjects(Clone)", {9, 0, 9});
    if (row.old) s.placeMarker("TempNavObjects(Clone)Old", {8, 0, 8});
    // Count and flag are both set, because the creak treats them differently: the flag is lowered
    // and the count stays at 3.
    s.morga->timerSearch = 3;
    s.morga->startTimerSearch = true;
    s.tw.frames(1);

    hear->onTriggerEnter(*s.stranger);
    EXPECT_FALSE(s.morga->morgaHearObject) << "only the player creaks";
    hear->onTriggerEnter(*s.playerBody);
    s.tw.frames(1);
    EXPECT_TRUE(s.morga->morgaHearObject);
    EXPECT_FALSE(s.morga->startTimerSearch);
    EXPECT_EQ(s.morga->timerSearch, 3) << "a creak leaves the search count";
    EXPECT_EQ(s.started("creak_1"), row.clips);
    // One second is twice the 0.5 s delay, so a delayed removal would show in the old marker's
    // count.
    s.tw.run(1);
    EXPECT_EQ(s.count(game::noise::kMarkerName), row.currentAfter);
    EXPECT_EQ(s.count(game::noise::kOldMarkerName), row.oldAfter) << "no delayed removal";
    if (row.currentAfter) {
      EXPECT_EQ(s.marker()->transform().position(), vec3(1, 0, 2));
    }
    EXPECT_EQ(s.errors(), 0);
  }
}

TEST(KlockaTrigger, EveryWalkInRingsTheClockAndCallsHer) {
  Spots s;
  engine::Object* clock = s.tw.create("Klocka");
  clock->addComponent<engine::AudioSource>()->playOnAwake = false;
  auto* clockAnim = clock->addComponent<engine::Animation>();
  clockAnim->playAutomatically = false;
  auto* ringer = clock->addComponent<game::klockaRinger>();
  ringer->klockljud.name = "clock_ring";
  engine::Object* zone = s.tw.create("KlockaTrigger");
  zone->transform().setPosition({2, 0, 0});
  auto* trigger = zone->addComponent<game::klockaTrigger>();
  trigger->Morga = engine::Ref<engine::Object>(s.morgaObject);
  trigger->spawnObject.prefab = kMarkerTemplate;
  trigger->ljudHolder = engine::Ref<engine::Object>(clock);
  s.tw.frames(1);

  for (int walkIn = 1; walkIn <= 3; ++walkIn) {
    // Lowered before each walk-in, so that every round has to call her anew.
    s.morga->morgaHearObject = false;
    trigger->onTriggerEnter(*s.playerBody);
    // The trigger raises this flag during the call, and the ringer uses it up in the next frame,
    // which keeps one walk-in to one ring.
    EXPECT_TRUE(ringer->startKlock);
    s.tw.frames(1);
    EXPECT_FALSE(ringer->startKlock);
    EXPECT_TRUE(s.morga->morgaHearObject);
    EXPECT_EQ(s.started("clock_ring"), walkIn);
    EXPECT_EQ(s.count(game::noise::kMarkerName), 1);
    // Nothing removes the replaced markers, so the third walk-in leaves one current marker and two
    // old ones.
    EXPECT_EQ(s.count(game::noise::kOldMarkerName), walkIn - 1) << "replaced markers are kept";
  }
  EXPECT_EQ(s.errors(), 0);
}

// The component is added in the same moment as the marker is placed, so its 5 s can be bracketed
// by looks at 4.9 and 5.1 s.
TEST(DestroyTempNav, AMarkerCarryingItGoesFiveSecondsAfterItWasMade) {
  SensesRig r;
  engine::Object* m = r.placeMarker("TempNavObjects(Clone)", {0, 0, 0});
  m->addComponent<game::destroyTempNav>();
  r.tw.run(4.9);
  EXPECT_EQ(r.count(game::noise::kMarkerName), 1);
  r.tw.run(0.2);
  EXPECT_EQ(r.count(game::noise::kMarkerName), 0);
}

}  // namespace
}  // namespace senses_test
