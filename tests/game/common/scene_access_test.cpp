// Writes by type name: a wiring fault ends the step like any missing reference; only a type
// whose subsystem has not landed yet is skipped.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "game/common/scene_access.h"
#include "game/game_runtime.h"
#include "tests/support/test_world.h"

namespace {

// A small component with two fields and one operation reachable by name. The counter rung is not
// listed as a field; it goes up once for each call of ring, which lets a test count calls.
class Latch final : public engine::Component {
  COMPONENT_TYPE(Latch)
 public:
  bool taken = false;
  float steps = 0;
  int rung = 0;
  void fields(engine::Fields& f) override {
    f("taken", taken);
    f("steps", steps);
    f.method("ring", [this] { ++rung; });
  }
};

struct Fixture {
  testing_support::TestWorld tw;
  engine::Object* holder = tw.create("Holder");
  engine::Object* bare = tw.create("Bare");
  Latch* latch = holder->addComponent<Latch>();
  // Makes the name Latch known to the registry, so that an object without one is reported as
  // lacking the component and not as naming an unknown type. Each fixture repeats this, so adding
  // the same type again has to be harmless.
  Fixture() { engine::componentRegistry().add<Latch>(); }
};

TEST(WriteField, WritesAListedFieldOfTheNamedComponent) {
  Fixture f;
  EXPECT_TRUE(game::writeField(*f.holder, "Latch", "taken", true));
  EXPECT_TRUE(f.latch->taken);
}

TEST(WriteField, AWiringFaultThrowsAndNamesWhatIsMissing) {
  Fixture f;
  struct Row {
    engine::Object* object;
    const char* type;
    const char* field;
    const char* says;
  };
  // The first row uses a known type on an object that lacks it, the second a name the registry
  // does not know. Both throw the same exception type, so the message text is what tells them
  // apart.
  const Row rows[] = {
      {f.bare, "Latch", "taken", "Latch is not on Bare (writing taken)"},
      {f.holder, "Lacth", "taken", "no component type 'Lacth'"},  // a typo is not a later subsystem
  };
  for (const Row& r : rows) {
    try {
      game::writeField(*r.object, r.type, r.field, true);
      // Reached only if the write did not throw; without it an accepted write would let the test
      // pass.
      ADD_FAILURE() << r.type << " on " << r.object->name() << " was accepted";
    } catch (const engine::MissingReference& e) {
      EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
    }
  }
  // A wrong field name on a component that is present raises a different exception. The flag
  // checked next is still false, so none of the failed writes touched it.
  EXPECT_THROW(game::writeField(*f.holder, "Latch", "takne", true), engine::NoSuchField);
  EXPECT_FALSE(f.latch->taken);
}

TEST(ReadFlag, ReadsLikeWriteFieldWritesAndNamesAWiringFault) {
  Fixture f;
  f.latch->taken = true;
  EXPECT_TRUE(game::readFlag(*f.holder, "Latch", "taken"));
  try {
    (void)game::readFlag(*f.bare, "Latch", "taken");
    ADD_FAILURE() << "a missing component was read as false";
  } catch (const engine::MissingReference& e) {
    EXPECT_NE(std::string(e.what()).find("Latch is not on Bare (reading taken)"), std::string::npos) << e.what();
  }
  // The holder does carry a Latch, so the misspelt type name is the sole fault here.
  EXPECT_THROW((void)game::readFlag(*f.holder, "Lacth", "taken"), engine::MissingReference);
}

TEST(AddToField, CountsOnTheNamedComponent) {
  Fixture f;
  EXPECT_TRUE(game::addToField(*f.holder, "Latch", "steps", 1.0f));
  EXPECT_TRUE(game::addToField(*f.holder, "Latch", "steps", 1.0f));
  // Two additions of 1 to a field that starts at 0 give 2, where a plain write would have left 1.
  EXPECT_FLOAT_EQ(f.latch->steps, 2.0f);
  EXPECT_THROW(game::addToField(*f.bare, "Latch", "steps", 1.0f), engine::MissingReference);
}

TEST(CallOperation, CallsAListedOperationAndNamesOneThatIsNot) {
  Fixture f;
  EXPECT_TRUE(game::callOperation(*f.holder, "Latch", "ring"));
  EXPECT_EQ(f.latch->rung, 1);
  try {
    game::callOperation(*f.holder, "Latch", "rign");
    ADD_FAILURE() << "an operation the component does not list was accepted";
  } catch (const engine::MissingReference& e) {
    EXPECT_NE(std::string(e.what()).find("has no operation rign"), std::string::npos) << e.what();
  }
  EXPECT_THROW(game::callOperation(*f.bare, "Latch", "ring"), engine::MissingReference);
  // Still 1: neither the misspelt operation nor the call on the bare object reached ring.
  EXPECT_EQ(f.latch->rung, 1);
}

TEST(WriteField, OnlyATypeWhoseSubsystemIsStillToComeIsSkipped) {
  Fixture f;
  // Registers the game's own types before the list is checked. Without this, has() could be false
  // merely because nothing had been registered, and a stale entry in the list would go unnoticed.
  game::registerGameComponents(engine::componentRegistry());
  for (std::string_view type : game::componentTypesBuiltLater()) {
    EXPECT_FALSE(engine::componentRegistry().has(type)) << type << " is registered now: drop it from the list";
    // The object has no such component and the field name is made up, yet all four calls return
    // false and do not throw.
    EXPECT_FALSE(game::writeField(*f.bare, type, "anything", true)) << type;
    EXPECT_FALSE(game::readFlag(*f.bare, type, "anything")) << type;
    EXPECT_FALSE(game::addToField(*f.bare, type, "anything", 1.0f)) << type;
    EXPECT_FALSE(game::callOperation(*f.bare, type, "anything")) << type;
  }
}

}  // namespace
