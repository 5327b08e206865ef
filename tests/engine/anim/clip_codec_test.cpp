/*
 * Reads animation clips from JSON, writes them back and checks that both directions agree. One
 * test sends a clip through a whole scene file into a component and reads it out through the field
 * interface; the others call the clip codec directly. They cover the length a clip gets when none
 * is written, rotation keys with extreme components, and malformed input, which must end in a
 * field error.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/clip_codec.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"
#include "tests/support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Each key is an array with its time first and the value after it: x, y, z for position, euler and
// scale, and x, y, z, w for rotation. The second track names no target, and its last rotation key
// is a quarter turn about y. The property's "Fader.alpha" is split at the dot into component and
// field.
const json kDoorClip = json::parse(R"({
  "name": "InnerdoorOpen", "wrap": "once", "length": 1.2,
  "tracks": [{"target": "Leaf", "position": [[0, 0, 0, 0], [1, 0, 0, 0.5]],
              "euler": [[0, 0, 0, 0], [1, 0, 90, 0]], "scale": [[0, 1, 1, 1]]},
             {"rotation": [[0, 0, 0, 0, 1], [0.5, 0, 0.7071068, 0, 0.7071068]]}],
  "properties": [{"target": "Leaf", "field": "Fader.alpha", "keys": [[0, 1], [1, 0]]}],
  "events": [{"time": 0.3, "method": "creak"}]
})");

TEST(ClipCodec, SceneFileCarriesClipsIntoTheComponent) {
  TestWorld tw;
  json scene = {{"objects", json::array({{{"name", "Door"},
                                          {"components", json::array({{{"type", "Animation"},
                                                                       {"clip", "InnerdoorOpen"},
                                                                       {"clips", json::array({kDoorClip})}}})}}})}};
  buildSceneFile(tw.scene(), scene, "test.json", tw.world().system<SceneManager>()->prefabs());
  Object* door = tw.scene().findPath("Door");
  ASSERT_NE(door, nullptr);
  auto* a = door->getComponent<Animation>();
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->clips().size(), 1u);
  const AnimationClip& c = a->clips()[0];
  EXPECT_EQ(c.wrap, WrapMode::Once);
  // The written length of 1.2 wins over the last key, which is at 1.
  EXPECT_FLOAT_EQ(a->length("InnerdoorOpen"), 1.2f);
  ASSERT_EQ(c.tracks.size(), 2u);
  EXPECT_EQ(c.tracks[0].target, "Leaf");
  EXPECT_EQ(c.tracks[0].euler[1].value, vec3(0, 90, 0));
  EXPECT_NEAR(c.tracks[1].rotation[1].value.y, 0.7071068f, 1e-6f);
  EXPECT_EQ(c.properties[0].component, "Fader");
  EXPECT_EQ(c.properties[0].field, "alpha");
  EXPECT_EQ(c.events[0].method, "creak");
  EXPECT_TRUE(a->isPlaying("InnerdoorOpen")) << "the default clip plays as the scene switches on";

  // What the probe and the inspector read back is the same form the file used.
  json back = getField(*a, "clips")[0];
  NoReferences ctx;
  AnimationClip again;
  FieldCodec<AnimationClip>::fromJson(back, again, ctx);
  // Compares the JSON forms, so a value lost or changed while being read back would show up as a
  // difference.
  EXPECT_EQ(FieldCodec<AnimationClip>::toJson(again), back);
  // Also compared with the source text, since a round trip alone would not notice an error made on
  // the first read.
  EXPECT_EQ(back["tracks"][0]["euler"], kDoorClip["tracks"][0]["euler"]);
}

TEST(ClipCodec, LengthDefaultsToTheLastKeyOrEvent) {
  NoReferences ctx;
  AnimationClip c;
  FieldCodec<AnimationClip>::fromJson(json::parse(R"({"name": "A", "tracks": [{"position": [[0, 0,0,0], [0.8, 1,0,0]]}],
                      "events": [{"time": 1.1, "method": "m"}]})"),
                                      c, ctx);
  // No length is written, so the later of the last key (0.8) and the last event (1.1) decides.
  EXPECT_FLOAT_EQ(c.duration(), 1.1f);
}

// Keys are stored normalised; a component too large for a float's squared length still gives the
// unit rotation (it came out as zeros, which did not read back).
TEST(ClipCodec, RotationKeysAreNormalisedEvenWithHugeComponents) {
  NoReferences ctx;
  AnimationClip c;
  FieldCodec<AnimationClip>::fromJson(
      json::parse(R"({"name": "A", "tracks": [{"rotation": [[0, 0, 9.2e19, 0, 1], [1, 0, 0, 0, 2]]}]})"), c, ctx);
  const json written = FieldCodec<AnimationClip>::toJson(c);
  const json& keys = written["tracks"][0]["rotation"];
  // 9.2e19 squared is about 8.5e39, beyond the float maximum of about 3.4e38, so a plain float
  // squared length would be infinite. Index 0 is the time, which makes index 2 the y component.
  EXPECT_NEAR(keys[0][2].get<double>(), 1.0, 1e-6) << written;
  // The w of 2 is scaled to 1, showing that ordinary keys are normalised too.
  EXPECT_NEAR(keys[1][4].get<double>(), 1.0, 1e-6) << written;
  AnimationClip again;
  // A key written as all zeros would be refused here, as the zero quaternion in the next test is.
  EXPECT_NO_THROW(FieldCodec<AnimationClip>::fromJson(written, again, ctx)) << written;
}

TEST(ClipCodec, RefusesMalformedClips) {
  // Each row breaks one rule. The two without a note give a track both euler and rotation keys,
  // and a clip a negative length.
  const char* bad[] = {
      R"({"wrap": "once"})",                                                     // no name
      R"({"name": "A", "wrap": "sometimes"})",                                   // unknown wrap
      R"({"name": "A", "speed": 2})",                                            // unknown member
      R"({"name": "A", "tracks": [{"position": [[1, 0,0,0], [0.5, 1,0,0]]}]})",  // keys out of order
      R"({"name": "A", "tracks": [{"position": [[0, 1, 2]]}]})",                 // short key
      R"({"name": "A", "tracks": [{"euler": [[0, 0,0,0]], "rotation": [[0, 0,0,0,1]]}]})",
      R"({"name": "A", "tracks": [{"rotation": [[0, 0,0,0,0]]}]})",              // zero quaternion
      R"({"name": "A", "properties": [{"field": "alpha", "keys": [[0, 1]]}]})",  // no component
      R"({"name": "A", "events": [{"time": 0.5}]})",                             // no method
      R"({"name": "A", "length": -1})",
  };
  NoReferences ctx;
  for (const char* text : bad) {
    // A new clip for each row, so nothing read before one failure can affect the next.
    AnimationClip c;
    // The rows must be well-formed JSON: a syntax error would throw the parser's own exception
    // type and fail the check before the codec saw the clip.
    EXPECT_THROW(FieldCodec<AnimationClip>::fromJson(json::parse(text), c, ctx), FieldError) << text;
  }
}

}  // namespace
