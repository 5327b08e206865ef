/*
 * Exercises a scene's bookkeeping: finding objects by name, tag and path, destroying them at once
 * or after a delay, and moving them under a parent. Destruction is put off until a frame ends, so
 * tests run frames before they look for its effect. Ref handles show the outcome, since they can
 * still be asked about an object that is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(SceneFind, SeesActiveObjectsOldestFirstAndRenamesAtOnce) {
  TestWorld tw;
  Object* first = tw.create("Marker");
  Object* second = tw.create("Marker");
  second->setTag("noiseobject");
  first->setTag("noiseobject");
  EXPECT_EQ(tw.scene().find("Marker"), first);
  first->setName("Marker(Old)");
  EXPECT_EQ(tw.scene().find("Marker"), second) << "a rename counts for the next find";
  first->setActive(false);
  EXPECT_EQ(tw.scene().findAllWithTag("noiseobject"), (std::vector<Object*>{second}));
  EXPECT_EQ(tw.scene().findWithTag("nothing"), nullptr);
  EXPECT_EQ(tw.scene().findPath("Marker(Old)"), first) << "paths also reach inactive objects";
}

TEST(SceneDestroy, IsDeferredToTheEndOfTheFrameAndWeakHandlesThenReadMissing) {
  TestWorld tw;
  EventLog log;
  Object* o = tw.create("Victim");
  Object* child = tw.create("Child", o);
  Ref<Object> handle(o);
  Ref<Object> childHandle(child);
  // The recorder sits on the child, so its last log entry proves that destroying the parent
  // reaches down the hierarchy.
  auto* r = child->addComponent<Recorder>();
  r->log = &log;
  Ref<Recorder> compHandle(r);

  tw.scene().destroy(o);
  tw.scene().destroy(o);  // twice is harmless
  EXPECT_TRUE(handle) << "still there until the frame ends";
  EXPECT_EQ(tw.scene().find("Victim"), o);
  tw.frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(compHandle);
  // Using a handle to a destroyed object throws instead of touching freed memory.
  EXPECT_THROW(handle->name(), MissingReference);
  EXPECT_EQ(tw.scene().find("Victim"), nullptr);
  EXPECT_EQ(log.back(), "r:destroy");
  tw.scene().destroy(static_cast<Object*>(nullptr));  // destroying nothing does nothing
}

TEST(SceneDestroy, AfterADelayInGameTimeEvenWhileInactive) {
  TestWorld tw;
  Object* o = tw.create("Timed");
  Ref<Object> handle(o);
  tw.scene().destroy(o, 1.0f);
  o->setActive(false);
  // Brackets the delay of 1 s: the object is still there at 0.9 s and gone by 1.1 s.
  tw.run(0.9);
  EXPECT_TRUE(handle);
  tw.run(0.2);
  EXPECT_FALSE(handle);
}

TEST(SceneDestroy, AComponentAlone) {
  TestWorld tw;
  Object* o = tw.create("Holder");
  auto* r = o->addComponent<Recorder>();
  Ref<Recorder> h(r);
  // Given a component instead of an object, destroy removes that component and leaves its holder
  // alone.
  tw.scene().destroy(r);
  tw.frames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Ref<Object>(o)) << "the object stays";
}

// Changes the scene from inside an update, both adding and removing. The counter in the name would
// reveal a second update as "Spawned1".
struct Spawner final : Component {
  COMPONENT_TYPE(Spawner)
 public:
  int n = 0;
  void update() override {
    Object* o = scene().createObject("Spawned" + std::to_string(n++));
    o->addComponent<Recorder>();
    scene().destroy(&object());  // and itself, in the same callback
  }
};

TEST(SceneDestroy, ObjectsCreatedAndDestroyedInsideCallbacksAreSafe) {
  TestWorld tw;
  tw.add<Spawner>("S");
  // The spawner acts in the first frame and is gone after it; the remaining frames give the new
  // recorder time to update.
  tw.frames(3);
  EXPECT_EQ(tw.scene().find("S"), nullptr);
  ASSERT_NE(tw.scene().find("Spawned0"), nullptr);
  EXPECT_EQ(tw.scene().find("Spawned1"), nullptr) << "it ran exactly one update";
  EXPECT_GT(tw.scene().find("Spawned0")->getComponent<Recorder>()->updates, 0);
}

TEST(SceneHierarchy, ReparentingKeepsTheWorldPose) {
  TestWorld tw;
  Object* parent = tw.create("P");
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setEulerAngles({0, 90, 0});
  Object* item = tw.create("Item");
  // Relative to the turned parent this spot is (-5, 0, 0). If the local position were kept at (10,
  // 0, 5) instead, the item would jump to (15, 0, -10).
  item->transform().setPosition({10, 0, 5});
  item->setParent(parent);
  vec3 p = item->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 5, 1e-4);
  EXPECT_EQ(item->path(), "P/Item");
  // Hanging a parent under its own child would close a loop, so it is refused.
  EXPECT_THROW(parent->setParent(item), std::invalid_argument);
}

}  // namespace
