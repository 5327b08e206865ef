/*
 * Checks a particle system's play state and the collision messages it sends while spraying. Each
 * test builds its own fixture, where the particle system and a counter sit on one nozzle object
 * and boxes placed around it are the targets. Running frames drives the physics steps, and the
 * counter lists the objects reached by name, which shows what was hit, how often and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "tests/support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Counts what the spray on its object reaches.
class SprayCounter final : public Component {
  COMPONENT_TYPE(SprayCounter)
 public:
  std::vector<std::string> hits;
  void onParticleCollision(Object& other) override { hits.push_back(other.name()); }
};

struct Spray {
  // Members are initialized in declaration order, so the world must come first: it creates the
  // nozzle, and the nozzle then takes both components.
  TestWorld tw;
  Object* nozzle = tw.create("Nozzle");
  ParticleSystem* particles = nozzle->addComponent<ParticleSystem>();
  SprayCounter* counter = nozzle->addComponent<SprayCounter>();

  Spray() {
    particles->collision = true;
    particles->range = 3;
    particles->coneAngle = 10;
  }
  Object* box(const char* name, vec3 at, vec3 size = vec3(0.5f)) {
    Object* o = tw.create(name);
    o->transform().setPosition(at);
    o->addComponent<BoxCollider>()->size = size;
    return o;
  }
  // Physics steps in `frames` frames of 1/60 s, counted from the world's own clock.
  int stepsDuring(int frames) {
    // Frames and physics steps run at different rates, so the steps are read from the clock, not
    // derived from the frames.
    auto before = tw.time().fixedStepCount;
    tw.frames(frames);
    return static_cast<int>(tw.time().fixedStepCount - before);
  }
};

TEST(ParticleSystem, PlaysOnActivationAndStopsWhenSwitchedOff) {
  Spray s;
  EXPECT_TRUE(s.particles->isPlaying()) << "playOnAwake";
  s.nozzle->setActive(false);
  EXPECT_FALSE(s.particles->isEmitting());
  s.nozzle->setActive(true);
  EXPECT_TRUE(s.particles->isEmitting());
  s.particles->emissionEnabled = false;
  EXPECT_TRUE(s.particles->isPlaying());
  EXPECT_FALSE(s.particles->isEmitting()) << "emission off keeps it playing but empty";
  EXPECT_TRUE(s.nozzle->sendMessage("Stop"));
  EXPECT_FALSE(s.particles->isPlaying());
}

TEST(ParticleSystem, EachObjectInTheConeCountsOncePerPhysicsStep) {
  Spray s;
  s.box("Near", {0, 0, 1.5f}, vec3(2.0f));  // wide: every ray of the cone meets it
  int steps = s.stepsDuring(30);
  // With no step run, the size check below would pass on an empty list.
  ASSERT_GT(steps, 0);
  EXPECT_EQ(s.counter->hits.size(), static_cast<std::size_t>(steps));
  for (auto& h : s.counter->hits) EXPECT_EQ(h, "Near");
}

TEST(ParticleSystem, ReachesOnlyWithinItsRangeConeAndWhileEmitting) {
  struct Case {
    const char* what;
    vec3 boxAt;
    bool emitting;
    bool reached;
  };
  // The boxes are 0.5 m deep and the range is 3: at z = 2.5 the near face lies at 2.25 and is
  // reached, at z = 4 it lies at 3.75 and is not.
  for (const Case& c :
       {Case{"ahead, in range", {0, 0, 2.5f}, true, true}, Case{"beyond the range", {0, 0, 4.0f}, true, false},
        Case{"behind", {0, 0, -2.0f}, true, false}, Case{"off to the side", {2.0f, 0, 1.0f}, true, false},
        Case{"ahead, emission off", {0, 0, 2.5f}, false, false}}) {
    Spray s;
    s.box("Target", c.boxAt);
    s.particles->emissionEnabled = c.emitting;
    s.tw.frames(10);
    EXPECT_EQ(!s.counter->hits.empty(), c.reached) << c.what;
  }
}

TEST(ParticleSystem, NearerObjectsAreReportedFirst) {
  Spray s;
  s.particles->coneAngle = 20;
  // Far is created first, so creation order cannot give the expected result.
  s.box("Far", {0.6f, 0, 2.5f}, vec3(1.0f));    // met by the ring at the cone edge
  s.box("Near", {-0.2f, 0, 1.0f}, vec3(0.5f));  // across the axis
  s.stepsDuring(2);
  // An object counts once per step, so the first two entries are two different objects from one
  // step.
  ASSERT_GE(s.counter->hits.size(), 2u);
  EXPECT_EQ(s.counter->hits[0], "Near");
  EXPECT_EQ(s.counter->hits[1], "Far");
}

}  // namespace
