// Components by class: the class-id lookup on one object, and the scene's per-class lists that
// findComponents reads, checked against a plain walk over the scene.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace testing_support;

namespace {

// An abstract base with no registered name, like Collider or Widget.
class Shape : public Component {};
// Left open for TiltedSquare to derive from, which makes two levels of inheritance below
// Component. Each concrete class registers a name of its own.
class Square : public Shape {
  COMPONENT_TYPE(Square)
};
class TiltedSquare final : public Square {
  COMPONENT_TYPE(TiltedSquare)
};
class Circle final : public Shape {
  COMPONENT_TYPE(Circle)
};
class Plain final : public Component {
  COMPONENT_TYPE(Plain)
};

TEST(ComponentLookup, ByExactClassAndByBaseClassInAttachOrder) {
  TestWorld tw;
  Object* o = tw.create("Holder");
  auto* circle = o->addComponent<Circle>();
  auto* square = o->addComponent<Square>();
  auto* tilted = o->addComponent<TiltedSquare>();
  auto* plain = o->addComponent<Plain>();
  Object* bare = tw.create("Bare");
  // Bare holds a component but no shape, so the lookups below must come back empty even after
  // Holder has answered the same questions.
  bare->addComponent<Plain>();

  // Asked more than once and across objects, so a remembered answer for one class pair cannot
  // leak into another.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(o->getComponent<Shape>(), circle) << "a base class finds the first derived one";
    EXPECT_EQ(o->getComponent<Square>(), square);
    EXPECT_EQ(o->getComponent<TiltedSquare>(), tilted);
    EXPECT_EQ(o->getComponent<Circle>(), circle);
    EXPECT_EQ(o->getComponent<Plain>(), plain);
    EXPECT_EQ(o->getComponents<Shape>(), (std::vector<Shape*>{circle, square, tilted}));
    EXPECT_EQ(o->getComponents<Square>(), (std::vector<Square*>{square, tilted}));
    // Every component derives from Component, so this one counts Plain as well.
    EXPECT_EQ(o->getComponents<Component>().size(), 4u);
    EXPECT_EQ(bare->getComponent<Shape>(), nullptr);
    EXPECT_EQ(bare->getComponent<Square>(), nullptr);
    EXPECT_TRUE(bare->getComponents<Circle>().empty());
  }
}

TEST(ComponentLookup, DestroyedComponentsAreSkippedOnceTheFrameEnds) {
  TestWorld tw;
  Object* o = tw.create("Holder");
  auto* square = o->addComponent<Square>();
  auto* tilted = o->addComponent<TiltedSquare>();
  tw.scene().destroy(square);
  EXPECT_EQ(o->getComponent<Square>(), square) << "destruction waits for the end of the frame";
  tw.frames(1);
  // With the first match gone, the next one in attach order takes its place, here a derived class.
  EXPECT_EQ(o->getComponent<Square>(), tilted);
  EXPECT_EQ(o->getComponents<Shape>(), (std::vector<Shape*>{tilted}));
  // The tilted square is still attached and answers to the type Square, but not to the name.
  EXPECT_EQ(o->getComponent("Square"), nullptr);
  tw.scene().destroy(tilted);
  tw.frames(1);
  EXPECT_EQ(o->getComponent<Shape>(), nullptr);
}

TEST(ComponentLookup, ByNameMatchesTheRegisteredNameOnly) {
  TestWorld tw;
  Object* o = tw.create("Holder");
  // The derived class goes on first, so a name lookup that accepted descendants would return it
  // instead of the plain square.
  auto* tilted = o->addComponent<TiltedSquare>();
  auto* square = o->addComponent<Square>();
  EXPECT_EQ(o->getComponent("Square"), square) << "a name is one class, not its descendants";
  EXPECT_EQ(o->getComponent("TiltedSquare"), tilted);
  EXPECT_EQ(o->getComponent("Shape"), nullptr);
  EXPECT_EQ(o->getComponent("Plain"), nullptr);
}

// findComponents as a walk over every object would give it: oldest object first, components in
// the order they were added, inactive objects left out unless asked for.
template <class T>
std::vector<T*> walk(Scene& scene, bool includeInactive) {
  std::vector<T*> out;
  // Goes through each object's own components and never asks the scene's lists, so it can serve as
  // the reference for them.
  for (auto& o : scene.objects()) {
    // An object that is active itself is still left out when one of its parents is switched off.
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (T* t : o->getComponents<T>()) out.push_back(t);
  }
  return out;
}

TEST(SceneComponentLists, KeepCreationOrderThroughActivationChangesAndDestroys) {
  TestWorld tw;
  Scene& scene = tw.scene();
  Object* a = tw.create("A");
  Object* b = tw.create("B");
  // A child of B, so switching off or destroying B takes c1 along.
  Object* bChild = tw.create("BChild", b);
  auto* a1 = a->addComponent<Square>();
  auto* b1 = b->addComponent<Circle>();
  auto* c1 = bChild->addComponent<TiltedSquare>();
  EXPECT_EQ(scene.findComponents<Shape>(), (std::vector<Shape*>{a1, b1, c1}));

  // Added later to the oldest object: goes in that object's place, as a walk would put it.
  auto* a2 = a->addComponent<Circle>();
  // The order goes by the age of the object first and attach order second: a2 is the newest
  // component, yet it comes before b1 and c1.
  EXPECT_EQ(scene.findComponents<Shape>(), (std::vector<Shape*>{a1, a2, b1, c1}));

  b->setActive(false);
  EXPECT_EQ(scene.findComponents<Shape>(), (std::vector<Shape*>{a1, a2}));
  EXPECT_EQ(scene.findComponents<Shape>(true), (std::vector<Shape*>{a1, a2, b1, c1}));
  a1->setEnabled(false);
  // The tilted square is a Square too, but B is still off, so only the disabled a1 remains.
  EXPECT_EQ(scene.findComponents<Square>(), (std::vector<Square*>{a1})) << "disabled components still count";
  b->setActive(true);
  EXPECT_EQ(scene.findComponents<Shape>(), (std::vector<Shape*>{a1, a2, b1, c1}));

  scene.destroy(a1);
  scene.destroy(b);
  EXPECT_EQ(scene.findComponents<Shape>().size(), 4u) << "destruction waits for the end of the frame";
  tw.frames(1);
  // Inactive objects are asked for as well, so this shows that b1 and c1 are gone, not just
  // hidden.
  EXPECT_EQ(scene.findComponents<Shape>(true), (std::vector<Shape*>{a2}));
  auto* d1 = tw.create("D")->addComponent<Square>();
  EXPECT_EQ(scene.findComponents<Shape>(), (std::vector<Shape*>{a2, d1}));
  EXPECT_TRUE(scene.findComponents<Plain>().empty());
}

TEST(SceneComponentLists, MatchAWalkOverTheSceneThroughRandomChanges) {
  TestWorld tw;
  Scene& scene = tw.scene();
  // The seed is fixed, so a failing round comes up again on the next run.
  Random rng(7);
  std::vector<Object*> objects;
  // Asked for up front, so every later change goes through the lists' upkeep.
  scene.findComponents<Shape>();
  // Circle is not asked for here, so its first query comes at the end of round 0, after the scene
  // has already changed.
  scene.findComponents<Square>();
  for (int round = 0; round < 60; ++round) {
    for (int op = 0; op < 8; ++op) {
      // It is null only while there are no objects, and then the switch is forced to case 0, the
      // one case that accepts null.
      Object* some = objects.empty() ? nullptr : rng.pick(objects);
      switch (objects.empty() ? 0 : rng.range(0, 5)) {
        case 0:
          // About four in ten new objects go under an existing one, so switching off and
          // destroying also act on whole branches.
          objects.push_back(tw.create("O", rng.value() < 0.4f ? some : nullptr));
          break;
        case 1:
          some->addComponent<Square>();
          break;
        case 2:
          some->addComponent<TiltedSquare>();
          break;
        case 3:
          some->addComponent<Circle>();
          break;
        case 4:
          some->setActive(!some->activeSelf());
          break;
        default:
          // Destruction waits for the frame's end, so the same component or object can be picked
          // and destroyed again within one round.
          if (auto comps = some->getComponents<Shape>(); !comps.empty() && rng.value() < 0.7f)
            scene.destroy(comps.front());
          else if (rng.value() < 0.3f)
            scene.destroy(some);
      }
    }
    // Carries out the pending destroys, so the lists and the walk are compared on a settled scene.
    tw.frames(1);
    // Objects can also disappear along with a parent, so each kept pointer is looked up among the
    // live ones. A dead pointer is only compared, never followed, and must leave the list before
    // the next round picks from it.
    std::erase_if(objects, [&](Object* o) {
      for (auto& live : scene.objects())
        if (live.get() == o) return false;
      return true;
    });
    SCOPED_TRACE(round);
    for (bool inactive : {false, true}) {
      // Compares order as well as content. The first mismatch ends the test, and the trace names
      // its round.
      ASSERT_EQ(scene.findComponents<Shape>(inactive), walk<Shape>(scene, inactive));
      ASSERT_EQ(scene.findComponents<Square>(inactive), walk<Square>(scene, inactive));
      ASSERT_EQ(scene.findComponents<Circle>(inactive), walk<Circle>(scene, inactive)) << "first asked late";
    }
  }
  // Two empty lists would always match, so the run has to end with at least one shape alive.
  EXPECT_FALSE(walk<Shape>(scene, true).empty()) << "the run should leave something to compare";
}

}  // namespace
