#pragma once
// A small world for the pursuer's senses: her object "MorgaParent" (tag "morga") with her state,
// the marker template of the house, and ways to count markers and the sounds that started.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/noise_marker.h"
#include "tests/support/test_world.h"

namespace senses_test {

using engine::vec3;

inline constexpr const char* kMarkerTemplate = "TempNavObjects";

struct SensesRig {
  testing_support::TestWorld tw;
  engine::Object* morgaObject = makePursuer();
  game::EnemyAIMorga* morga = morgaObject->getComponent<game::EnemyAIMorga>();

  engine::Object* makePursuer() {
    engine::Object* o = tw.create("MorgaParent");
    o->setTag("morga");
    // Only her flags are read and written here: her own decision step (which needs an agent and
    // a navmesh) stays off.
    o->addComponent<game::EnemyAIMorga>()->setEnabled(false);
    return o;
  }

  engine::Object* marker() { return tw.scene().find(game::noise::kMarkerName); }
  engine::Object* oldMarker() { return tw.scene().find(game::noise::kOldMarkerName); }
  // Live markers by name, after this frame's removals.
  int count(std::string_view name) {
    int n = 0;
    for (auto* o : tw.scene().findAllWithTag("noiseobject"))
      if (o->name() == name && !o->destroyRequested()) ++n;
    return n;
  }
  engine::Object* placeMarker(const char* name, vec3 at) {
    engine::Object* m = tw.create(name);
    m->setTag("noiseobject");
    m->transform().setPosition(at);
    return m;
  }

  std::vector<std::string> clipsStarted() {
    std::vector<std::string> out;
    for (auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) out.push_back(s.label.clip);
    return out;
  }
  int started(const std::string& clip) {
    auto clips = clipsStarted();
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
  }
  int errors() { return static_cast<int>(tw.world().errorCount()); }
};

}  // namespace senses_test
