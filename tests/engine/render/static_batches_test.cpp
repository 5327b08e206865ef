// Fixed geometry merged into batches: what is taken, and that a piece switched off, moved,
// recoloured or destroyed after the merge shows as it is now.
#include "engine/render/static_batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/color_space.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/render_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::MeshRenderer;
using engine::vec3;

// Members are initialised in order, so the world has to stay ahead of the two that are taken from
// it. Merging keeps the render system's own default here.
struct BatchFixture {
  testing_support::TestWorld tw;
  engine::RenderSystem* render = tw.world().system<engine::RenderSystem>();
  engine::Camera* camera = tw.add<engine::Camera>("Cam");

  MeshRenderer* piece(const char* name, vec3 at, engine::Color color = {0.5f, 0.5f, 0.5f, 1}) {
    auto* r = tw.add<MeshRenderer>(name);
    r->transform().setPosition(at);
    r->material().color = color;
    return r;
  }
  engine::RenderList list() { return *engine::buildRenderList(tw.scene(), *render, 16.0f / 9.0f); }
  // The draw items of one frame: batches by their member count, single pieces by z.
  struct Drawn {
    std::vector<std::size_t> batchSizes;
    std::vector<float> singles;
  };
  Drawn drawn() {
    Drawn d;
    // The list is a temporary, but binding its items member directly in the loop keeps the whole
    // list alive until the loop ends.
    for (const auto& item : list().items) {
      if (item.batch)
        d.batchSizes.push_back(item.batch->members.size());
      else
        d.singles.push_back(item.model[3].z);
    }
    return d;
  }
};

// Seven pieces give four batches and two single draws. Place, shader and emission split batches;
// transparency and an extra component keep a piece out of batching altogether. A batch may hold a
// single piece, as the glowing, unlit and far ones do.
TEST(StaticBatches, PlainOpaquePiecesOfOnePlaceAndShaderMergeKeepingTheirOwnLooks) {
  BatchFixture f;
  f.piece("Wall", {0, 0, 5}, {1, 0, 0, 1});
  f.piece("Floor", {1, 0, 6}, {0, 0.5f, 0, 1})->material().pattern = engine::SurfacePattern::Planks;
  f.piece("Glowing", {0.5f, 0, 6})->material().emission = {1, 1, 0, 1};  // its own light: its own draw
  f.piece("Glass", {0, 0, 4})->material().setShader(engine::findShader(engine::kTransparentVertexLitShader));
  f.piece("Lamp", {0, 1, 7})->object().addComponent<engine::Light>();                    // carries more than geometry
  f.piece("Unlit", {2, 0, 6})->material().setShader(engine::findShader("Unlit/Color"));  // another shader
  f.piece("FarRoom", {0, 0, 25});                                                        // another place

  auto list = f.list();
  std::vector<const engine::StaticBatch*> batches;
  std::vector<float> singles;
  for (const auto& item : list.items) {
    if (item.batch)
      batches.push_back(item.batch);
    else
      singles.push_back(item.model[3].z);
  }
  ASSERT_EQ(batches.size(), 4u) << "wall and floor together; the glowing piece; the unlit piece; the far room";
  // Relies on the wall and floor's batch coming ahead of the other batches in draw order.
  const engine::StaticBatch* room = batches.front();
  ASSERT_EQ(room->members.size(), 2u);
  EXPECT_TRUE(room->patterned);
  ASSERT_EQ(room->mesh.vertices.size(), 2 * engine::buildPrimitive(engine::PrimitiveShape::Box).vertices.size());
  bool red = false, green = false;
  for (const auto& v : room->mesh.vertices) {
    // Full red is the same before and after conversion to linear, so it can be compared exactly;
    // the half green is changed by the conversion and needs a tolerance.
    red |= v.color == vec3(1, 0, 0) && v.patternLayer == 0;
    green |= glm::distance(v.color, vec3(0, engine::linearFromSrgb(0.5f), 0)) < 1e-5f &&
             v.patternLayer == float(engine::SurfacePattern::Planks);
  }
  EXPECT_TRUE(red && green) << "each piece keeps its colour (made linear) and pattern";
  // The pieces' colours are already in the vertices, so the shared material is white and does not
  // tint them again.
  EXPECT_EQ(room->material.color, (engine::Color{1, 1, 1, 1}));
  bool glowing = false;
  for (const auto* b : batches) glowing |= b->material.emission == engine::Color{1, 1, 0, 1};
  EXPECT_TRUE(glowing);
  EXPECT_EQ(singles, (std::vector<float>{7, 4})) << "the lamp's box, then the glass (transparent last)";
}

// One way of altering the middle piece after the merge. The two flags tell the test what to
// expect: a single draw from then on, or a piece that is gone and whose pointer may no longer be
// used.
struct Change {
  const char* what;
  std::function<void(MeshRenderer&, BatchFixture&)> apply;
  bool stillDrawn;  // on its own from now on
  bool destroys = false;
};

class StaticBatchChanges : public ::testing::TestWithParam<Change> {};

TEST_P(StaticBatchChanges, APieceThatChangesLeavesItsBatchAndShowsAsItIsNow) {
  const Change& c = GetParam();
  BatchFixture f;
  f.piece("A", {1, 0, 5});
  auto* b = f.piece("B", {2, 0, 5});
  f.piece("C", {3, 0, 5});
  // Building this first list is what performs the merge; the batches and their revision can be
  // read after it.
  ASSERT_EQ(f.drawn().batchSizes, (std::vector<std::size_t>{3}));
  std::uint64_t revision = f.render->staticBatches().batches().front().revision;

  c.apply(*b, f);
  auto d = f.drawn();
  EXPECT_EQ(d.batchSizes, (std::vector<std::size_t>{2})) << c.what << ": the others stay merged";
  EXPECT_GT(f.render->staticBatches().batches().front().revision, revision) << c.what << ": the batch is remade";
  EXPECT_EQ(d.singles.size(), c.stillDrawn ? 1u : 0u) << c.what;
  EXPECT_EQ(f.render->staticBatches().evictedCount(), 1u) << c.what;
  // Put back, it stays on its own: nothing is merged twice.
  if (c.stillDrawn) {
    EXPECT_EQ(f.drawn().singles.size(), 1u) << c.what;
  } else if (!c.destroys) {
    // Walks up from the piece because one change switches off a parent, and the piece's own flag
    // alone would not bring it back. Enabling the renderer undoes the other kind of switching off.
    for (engine::Object* o = &b->object(); o; o = o->parent()) o->setActive(true);
    b->setEnabled(true);
    auto again = f.drawn();
    EXPECT_EQ(again.batchSizes, (std::vector<std::size_t>{2})) << c.what;
    EXPECT_EQ(again.singles.size(), 1u) << c.what << ": switched back on, drawn on its own";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaticBatchChanges,
    ::testing::Values(Change{"switched off", [](MeshRenderer& r, BatchFixture&) { r.object().setActive(false); },
                             false},
                      Change{"renderer disabled", [](MeshRenderer& r, BatchFixture&) { r.setEnabled(false); }, false},
                      Change{"parent switched off",
                             [](MeshRenderer& r, BatchFixture& f) {
                               auto* parent = f.tw.create("Parent");
                               // The piece's own active flag stays on, so the change has to be
                               // noticed further up the hierarchy.
                               r.object().setParent(parent);
                               parent->setActive(false);
                             },
                             false},
                      Change{"moved",
                             [](MeshRenderer& r, BatchFixture&) {
                               r.transform().setPosition({2, 0.5f, 5});
                             },
                             true},
                      Change{"recoloured",
                             [](MeshRenderer& r, BatchFixture&) {
                               r.material().color = {1, 1, 0, 1};
                             },
                             true},
                      Change{"destroyed",
                             [](MeshRenderer& r, BatchFixture& f) {
                               // After this the test's pointer to the piece dangles; the final
                               // true in this entry keeps it out of the branch that switches the
                               // piece back on.
                               f.tw.scene().destroy(&r.object());
                               f.tw.world().runFrames(1, 1.0f / 60);
                             },
                             false, true}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so "parent switched off" becomes
      // parent_switched_off.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// A scale of -1 on one axis turns the winding round once positions are baked into the batch, so
// the merge has to reverse that piece's triangles. Otherwise its faces would be culled, and the
// dot product below would be negative.
TEST(StaticBatches, AMirroredPieceKeepsItsTrianglesFacingOut) {
  BatchFixture f;
  f.piece("Mirrored", {0, 0, 5})->transform().setLocalScale({-1, 1, 1});
  f.piece("Plain", {0, 2, 5});
  f.list();
  const auto& batch = f.render->staticBatches().batches().front();
  ASSERT_EQ(batch.members.size(), 2u);
  const auto& mesh = batch.mesh;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(glm::dot(face, a.normal), 0.0f) << "triangle " << i / 3;
  }
}

TEST(StaticBatches, ABatchOutOfViewIsNotDrawnAndLampsReachItThroughItsPieces) {
  BatchFixture f;
  f.render->setQualityLevel(2);
  f.piece("Behind", {0, 0, -6});
  // Two pieces at the ends of one cell, a lamp between them that reaches neither, and a lamp
  // that reaches only a third piece.
  f.piece("NearEnd", {1, 0, 21});
  f.piece("FarEnd", {8, 0, 28});
  // At 4.5, 24.5 in x and z the lamp lies inside the joint box of the two pieces, yet the nearest
  // edge of either is 3 away on both axes, about 4.2 in all, against a range of 2.
  auto* between = f.tw.add<engine::Light>("Between");
  between->range = 2;
  between->transform().setPosition({4.5f, 0, 24.5f});
  auto* lit = f.piece("Lit", {1, 3, 21});
  auto* lamp = f.tw.add<engine::Light>("Lamp");
  // The lit piece's top is at y = 3.5, 0.7 below the lamp; the near piece's top at 0.5 is 3.7
  // below it, out of range.
  lamp->range = 1.2f;
  lamp->transform().setPosition({1, 4.2f, 21});
  auto list = f.list();
  ASSERT_EQ(list.items.size(), 2u) << "the batch behind the camera is left out";
  for (const auto& item : list.items) {
    ASSERT_TRUE(item.batch);
    bool hasLit = std::find(item.batch->members.begin(), item.batch->members.end(), lit) != item.batch->members.end();
    EXPECT_EQ(item.batch->members.size(), hasLit ? 1u : 2u) << "pieces reached by other lamps are merged apart";
    EXPECT_EQ(item.lightCount, hasLit ? 1 : 0)
        << "a lamp inside the box around the pieces, reaching none, adds nothing";
  }
}

// Two rooms side by side, a lamp in each, the camera in the hall (its lamp casts shadows and so
// may light through openings); a wall piece in each room, both within reach of both lamps.
TEST(StaticBatches, AMergedPieceTakesOnlyTheLampsOfItsOwnRoomAndStillCastsShadows) {
  for (bool merged : {true, false}) {
    SCOPED_TRACE(merged ? "merged" : "drawn one by one");
    BatchFixture f;
    // Level 1 allows two point lights per object, so a wall with one lamp got it by the room rule
    // and not for lack of budget.
    f.render->setQualityLevel(1);
    f.render->mergeStaticGeometry = merged;
    // The rooms share the plane x = 10. A wall's near face is 6.9 from the other room's lamp along
    // x, within the range of 9, so distance alone would give both walls both lamps.
    f.render->lightRooms = {{"Hall", {0, 0, 0}, {10, 3.4f, 10}}, {"Kitchen", {10, 0, 0}, {20, 3.4f, 10}}};
    f.camera->transform().setPosition({1, 2, 1});
    f.camera->transform().setEulerAngles({0, 45, 0});
    f.camera->farClipPlane = 100;
    const vec3 hallLamp{5, 3, 5}, kitchenLamp{15, 3, 5};
    for (vec3 at : {hallLamp, kitchenLamp}) {
      auto* l = f.tw.add<engine::Light>("Lamp");
      l->range = 9;
      l->transform().setPosition(at);
    }
    MeshRenderer* hallWall = f.piece("HallWall", {8, 1.7f, 5});
    MeshRenderer* kitchenWall = f.piece("KitchenWall", {12, 1.7f, 5});
    for (MeshRenderer* wall : {hallWall, kitchenWall}) wall->transform().setLocalScale({0.2f, 3.4f, 6});

    auto list = f.list();
    auto lampsOf = [&](const MeshRenderer* piece) {
      std::vector<vec3> out;
      for (const auto& item : list.items) {
        // A batch is searched by member pointer; a single item is matched by its translation,
        // which works because the walls stand at different places.
        bool holds = item.batch ? std::count(item.batch->members.begin(), item.batch->members.end(), piece) != 0
                                : glm::distance(vec3(item.model[3]), piece->transform().position()) < 1e-4f;
        if (holds)
          for (int i = 0; i < item.lightCount; ++i)
            out.push_back(list.pointLights[item.lights[std::size_t(i)]].position);
      }
      return out;
    };
    EXPECT_EQ(lampsOf(hallWall), std::vector<vec3>{hallLamp});
    // Order counts in these comparisons: drawn alone, the kitchen wall lists its own lamp, 3 away
    // along x, before the hall's at 7.
    if (merged)
      EXPECT_EQ(lampsOf(kitchenWall), std::vector<vec3>{kitchenLamp}) << "a batch never takes the next room's lamp";
    else
      EXPECT_EQ(lampsOf(kitchenWall), (std::vector<vec3>{kitchenLamp, hallLamp}))
          << "one object on its own may take the shadowed lamp through an opening";

    ASSERT_EQ(list.shadows.size(), 1u);
    std::vector<float> casters;
    for (const auto& c : list.shadows[0].casters) casters.push_back(c.model[3].x);
    std::sort(casters.begin(), casters.end());
    EXPECT_EQ(casters, (std::vector<float>{8, 12})) << "merged pieces throw shadows as single ones do";
  }
}

}  // namespace
