// The rigs' wiring must fail loudly: a misspelt field or path would otherwise leave a reference
// unset and the test would prove something else.
#include "tests/support/wire.h"

#include <stdexcept>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "tests/support/test_world.h"

namespace {

// One field of each kind the tests need: an object reference, a component reference and a plain
// number, which no path can fill.
class Wired final : public engine::Component {
  COMPONENT_TYPE(Wired)
 public:
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Animation> clips;
  float speed = 1;
  void fields(engine::Fields& f) override {
    LH_FIELD(f, target);
    LH_FIELD(f, clips);
    LH_FIELD(f, speed);
  }
};

struct WireFixture : ::testing::Test {
  testing_support::TestWorld tw;
  // The inner create runs first, giving the path Player/Head from the scene root.
  engine::Object* head = tw.create("Head", tw.create("Player"));
  Wired* wired = tw.add<Wired>("Wired");
};

TEST_F(WireFixture, SetsObjectAndComponentReferencesByPath) {
  auto* anim = head->addComponent<engine::Animation>();
  testing_support::wire(*wired, {{"target", "Player"}, {"clips", "Player/Head"}});
  EXPECT_EQ(wired->target.get(), tw.scene().findPath("Player"));
  EXPECT_EQ(wired->clips.get(), anim);
}

TEST_F(WireFixture, EveryBadLinkFailsTheTestAndStopsTheRig) {
  struct Case {
    testing_support::Link link;
    const char* says;
  };
  // Each case breaks one thing: the field name, the path, the component (Player has no Animation
  // here) or the field's type.
  const Case cases[] = {
      {{"tagret", "Player"}, "no field 'tagret'"},
      {{"target", "Player/Hed"}, "no object 'Player/Hed'"},
      {{"clips", "Player"}, "no component of the referenced type"},
      {{"speed", "Player"}, "expected a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link.field);
    // EXPECT_THROW takes the exception, and the outer macro demands exactly one nonfatal failure
    // containing c.says. If wire reported the link without throwing, EXPECT_THROW would add a
    // second failure and the case would fail.
    EXPECT_NONFATAL_FAILURE(EXPECT_THROW(testing_support::wire(*wired, {c.link}), std::runtime_error), c.says);
  }
  EXPECT_FALSE(wired->target) << "nothing was wired";
}

}  // namespace
