#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A volume at the origin and a kinematic ball that the test moves by hand.
struct Volume : PhysicsScene {
  Volume() {
    zone = trigger("Zone", {0, 0, 0}, {2, 2, 2});
    zone->object().addComponent<TriggerLog>()->log = &log;
    ballBody = body("Ball", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    ballBody->isKinematic = true;
    ballBody->object().addComponent<TriggerLog>()->log = &log;
  }
  void put(vec3 p) { ballBody->transform().setPosition(p); }
  std::vector<std::string> take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  engine::BoxCollider* zone;
  engine::Rigidbody* ballBody;
};

TEST(Triggers, EnterStayExitReachBothObjects) {
  Volume v;
  v.steps(1);
  EXPECT_THAT(v.take(), IsEmpty());
  v.put({0, 0, 0});
  v.steps(1);
  EXPECT_THAT(v.take(), ElementsAre("Zone enter Ball", "Ball enter Zone"));
  v.steps(2);
  EXPECT_THAT(v.take(), ElementsAre("Zone stay Ball", "Ball stay Zone", "Zone stay Ball", "Ball stay Zone"));
  v.put({5, 0, 0});
  v.steps(1);
  EXPECT_THAT(v.take(), ElementsAre("Zone exit Ball", "Ball exit Zone"));
  v.steps(1);
  EXPECT_THAT(v.take(), IsEmpty());
}

TEST(Triggers, OneStepOrdersEntersThenStaysThenExitsByCreation) {
  Volume v;
  auto* early = v.body("Early", {9, 0, 0}, {0.4f, 0.4f, 0.4f});
  auto* late = v.body("Late", {0, 0, 0}, {0.4f, 0.4f, 0.4f});
  for (auto* b : {early, late}) b->isKinematic = true;
  v.put({0, 0, 0});
  v.steps(1);
  v.take();
  // Now: Ball leaves, Late stays, Early comes in.
  v.put({5, 0, 0});
  early->transform().setPosition({0.5f, 0, 0});
  v.steps(1);
  EXPECT_THAT(v.take(), ElementsAre("Zone enter Early", "Zone stay Late", "Zone exit Ball", "Ball exit Zone"));
}

TEST(Triggers, SwitchingOffEndsOverlapsWithoutExitAndBackOnEntersAgain) {
  struct Case {
    const char* what;
    void (*off)(Volume&);
    void (*on)(Volume&);
  };
  const Case cases[] = {
      {"ball object", [](Volume& v) { v.ballBody->object().setActive(false); },
       [](Volume& v) { v.ballBody->object().setActive(true); }},
      {"zone collider", [](Volume& v) { v.zone->setEnabled(false); }, [](Volume& v) { v.zone->setEnabled(true); }},
      {"zone object", [](Volume& v) { v.zone->object().setActive(false); },
       [](Volume& v) { v.zone->object().setActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Volume v;
    v.put({0, 0, 0});
    v.steps(2);
    v.take();
    c.off(v);
    v.steps(2);
    EXPECT_THAT(v.take(), IsEmpty());
    c.on(v);
    v.steps(1);
    EXPECT_THAT(v.take(), ElementsAre("Zone enter Ball", "Ball enter Zone"));
  }
}

TEST(Triggers, TwoCollidersThatNeverMoveStaySilent) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.floor();
  auto* zone = s.trigger("Zone", {0, 0, 0}, {2, 2, 2});  // sunk into the floor
  zone->object().addComponent<TriggerLog>()->log = &log;
  s.seconds(0.5f);
  EXPECT_THAT(log, IsEmpty());
  // Moved by hand it counts as moving from then on.
  zone->transform().setPosition({0, 0.1f, 0});
  s.steps(1);
  EXPECT_THAT(log, ElementsAre("Zone enter Floor"));
  s.steps(1);
  EXPECT_EQ(log.back(), "Zone stay Floor");
}

TEST(Triggers, ControllerCountsAsMovingAndIsThePlayersCollider) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.floor();
  auto* zone = s.trigger("Zone", {0, 1, 0}, {3, 2, 3});
  zone->object().addComponent<TriggerLog>()->log = &log;
  auto* player = s.player({0, 0, 0});
  s.steps(1);
  EXPECT_THAT(log, ElementsAre("Zone enter Player"));
  player->transform().setPosition({10, 1.5f, 0});
  s.steps(1);
  EXPECT_EQ(log.back(), "Zone exit Player");
}

// Switches off or destroys things from inside its callback.
class Disruptor final : public engine::Component {
  COMPONENT_TYPE(Disruptor)
 public:
  enum class Act { DisableOther, DestroySelf, SwitchOffSelf } act = Act::DisableOther;
  int calls = 0;
  void onTriggerEnter(engine::Collider& other) override {
    ++calls;
    switch (act) {
      case Act::DisableOther:
        other.object().setActive(false);
        break;
      case Act::DestroySelf:
        destroy(&object());
        break;
      case Act::SwitchOffSelf:
        object().setActive(false);
        break;
    }
  }
};

TEST(Triggers, CallbacksMaySwitchOffOrDestroyWhatTheyTouch) {
  // Ball and Second enter the zone in the same step, Ball first.
  struct Case {
    Disruptor::Act act;
    int calls;  // Disruptor's enter calls over three steps
  };
  const Case cases[] = {
      {Disruptor::Act::DisableOther, 2},   // each entering object is switched off in turn
      {Disruptor::Act::DestroySelf, 2},    // destruction waits for the end of the frame
      {Disruptor::Act::SwitchOffSelf, 1},  // the zone leaves the world at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.act));
    Volume v;
    auto* d = v.zone->object().addComponent<Disruptor>();
    d->act = c.act;
    auto* second = v.body("Second", {0, 0, 0}, {0.4f, 0.4f, 0.4f});
    second->isKinematic = true;
    v.put({0, 0, 0});
    v.steps(3);
    EXPECT_EQ(d->calls, c.calls);
    for (const std::string& line : v.take()) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
  }
}

TEST(Triggers, IgnoredPairsReportNothingUntilCleared) {
  Volume v;
  auto* ball = v.ballBody->getComponent<engine::BoxCollider>();
  v.physics->ignoreCollision(*v.zone, *ball);
  v.put({0, 0, 0});
  v.steps(2);
  EXPECT_THAT(v.take(), IsEmpty());
  v.physics->ignoreCollision(*v.zone, *ball, false);
  v.steps(1);
  EXPECT_THAT(v.take(), ElementsAre("Zone enter Ball", "Ball enter Zone"));
  // Ignoring while inside ends the pair quietly.
  v.physics->ignoreCollision(*ball, *v.zone);
  v.steps(1);
  EXPECT_THAT(v.take(), IsEmpty());
  EXPECT_TRUE(v.physics->collisionIgnored(*v.zone, *ball));
}

TEST(Triggers, IgnoredPairsOutliveSwitchingOffButNotDestruction) {
  Volume v;
  auto* ball = v.ballBody->getComponent<engine::BoxCollider>();
  v.physics->ignoreCollision(*v.zone, *ball);
  v.zone->object().setActive(false);
  v.zone->object().setActive(true);
  EXPECT_TRUE(v.physics->collisionIgnored(*v.zone, *ball));
  auto keep = ball->shared_from_this();  // the component outlives the frame for the last check
  v.world.scene().destroy(ball);
  v.frames(1);
  EXPECT_FALSE(v.physics->collisionIgnored(*v.zone, *ball));
}

TEST(Triggers, AFallingBoxRestsOnTheFloorAndItsTriggerTouchesIt) {
  PhysicsScene s;
  std::vector<std::string> log;
  s.floor();
  auto* crate = s.body("Crate", {0, 3, 0}, {1, 1, 1});
  auto* sensor = s.object("Sensor", {0, 3, 0}, &crate->object())->addComponent<engine::BoxCollider>();
  sensor->isTrigger = true;
  sensor->size = {1.1f, 1.1f, 1.1f};
  sensor->object().addComponent<TriggerLog>()->log = &log;
  s.seconds(3);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(glm::length(crate->velocity()), 0.05f);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Sensor enter Floor");
  EXPECT_EQ(log.back(), "Sensor stay Floor");
  // Its own solid box, on the same body, is not a partner.
  for (const std::string& line : log) EXPECT_EQ(line.find("Crate"), std::string::npos) << line;
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// A volume and a body of each shape side by side: sunk in, within a millimetre, or a centimetre
// apart. The body rests, and the volume is moved in by hand, so both sides of the test run.
TEST(Triggers, TouchingWithinAMillimetreCountsForEveryShapeAndSide) {
  enum class Shape { Box, Sphere, Capsule, Hull };
  struct Case {
    const char* what;
    Shape shape;
    float gap;
    bool touches;
  };
  const Case cases[] = {
      {"box sunk in", Shape::Box, -0.1f, true},          {"box within a millimetre", Shape::Box, 0.0005f, true},
      {"box apart", Shape::Box, 0.01f, false},           {"sphere sunk in", Shape::Sphere, -0.2f, true},
      {"sphere within", Shape::Sphere, 0.0005f, true},   {"sphere apart", Shape::Sphere, 0.01f, false},
      {"capsule sunk in", Shape::Capsule, -0.05f, true}, {"capsule within", Shape::Capsule, 0.0005f, true},
      {"capsule apart", Shape::Capsule, 0.01f, false},   {"hull within", Shape::Hull, 0.0005f, true},
      {"hull apart", Shape::Hull, 0.01f, false},
  };
  for (const Case& c : cases) {
    for (bool volumeMoves : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (volumeMoves ? ", volume moved in" : ", body placed"));
      PhysicsScene s;
      std::vector<std::string> log;
      // The body's near face is at x = 0.5; the volume's at x = 1 + gap after its move.
      engine::Object* o = s.object("Thing", {0, 0, 0});
      switch (c.shape) {
        case Shape::Box:
          o->addComponent<engine::BoxCollider>()->size = vec3(1.0f);
          break;
        case Shape::Sphere:
          o->addComponent<engine::SphereCollider>()->radius = 0.5f;
          break;
        case Shape::Capsule: {
          auto* k = o->addComponent<engine::CapsuleCollider>();
          k->radius = 0.5f;
          k->height = 2.0f;
          k->direction = 2;
          break;
        }
        case Shape::Hull: {
          auto* m = o->addComponent<engine::MeshCollider>();
          m->convex = true;
          for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
              for (float z : {-0.5f, 0.5f}) m->vertices.push_back({x, y, z});
          break;
        }
      }
      auto* rb = o->addComponent<engine::Rigidbody>();
      rb->useGravity = false;
      const vec3 at{1.0f + c.gap, 0, 0};
      auto* zone = s.trigger("Zone", volumeMoves ? vec3(6, 0, 0) : at, {1, 1, 1});
      zone->object().addComponent<TriggerLog>()->log = &log;
      s.steps(1);
      if (volumeMoves) {
        s.seconds(3);  // the body falls asleep first
        zone->transform().setPosition(at);
        s.steps(1);
      }
      const bool entered = std::find(log.begin(), log.end(), "Zone enter Thing") != log.end();
      EXPECT_EQ(entered, c.touches);
    }
  }
}

}  // namespace
}  // namespace physics_test
