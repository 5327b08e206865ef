/*
 * Checks that each renderer owns its material, whether it is changed through the reference from
 * material(), filled from a shared scene description or set by property name. It also covers how
 * the shader decides transparency and queue, and how scene values are read into a material or
 * refused with an error that names the bad key.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.h"
#include "engine/core/registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_registry.h"
#include "tests/support/test_world.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

TEST(MaterialInstance, WritingOneRenderersColourLeavesTheOthersAlone) {
  testing_support::TestWorld tw;
  auto* a = tw.add<MeshRenderer>("EyeLeft");
  auto* b = tw.add<MeshRenderer>("EyeRight");
  a->material().color = {0.588f, 0.588f, 0.588f, 1};
  b->material().color = {0.2264151f, 0, 0, 1};
  // Reads and writes the same material, so the three colour channels must survive while only the
  // alpha changes.
  a->material().color = a->material().color.withAlpha(0.25f);
  EXPECT_EQ(a->material().color, (Color{0.588f, 0.588f, 0.588f, 0.25f}));
  EXPECT_EQ(b->material().color, (Color{0.2264151f, 0, 0, 1}));
  a->material().mainTexture.name = "lampRed";
  EXPECT_TRUE(b->material().mainTexture.empty());
}

TEST(MaterialInstance, CopiesMadeFromOneSceneDescriptionAreSeparate) {
  // Two renderers filled from the same JSON (what a prefab does for each copy).
  auto& registry = engine::componentRegistry();
  testing_support::TestWorld tw;
  engine::NoReferences ctx;
  nlohmann::json desc = {{"shape", "sphere"}, {"materials", {{{"color", {1, 0, 0}}}}}};
  std::vector<MeshRenderer*> copies;
  for (int i = 0; i < 2; ++i) {
    auto c = registry.create("MeshRenderer");
    ASSERT_TRUE(c);
    // The fields are set before the component is attached to an object, and both copies read the
    // same JSON, so state shared through it would show up below.
    for (auto& [k, v] : desc.items()) engine::setField(*c, k, v, ctx);
    copies.push_back(static_cast<MeshRenderer*>(tw.create("Copy")->attach(c)));
  }
  copies[0]->material().setColor(engine::kColorProperty, {0, 1, 0, 1});
  // The colour in the JSON has three numbers, and the alpha it leaves out is read as 1.
  EXPECT_EQ(copies[1]->material().color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(copies[1]->shape, engine::PrimitiveShape::Sphere);
}

TEST(MaterialInstance, NamedColourProperties) {
  Material m;
  EXPECT_TRUE(m.setColor("_Color", {0, 1, 0, 1}));
  EXPECT_TRUE(m.setColor("_EmissionColor", {0.5f, 0.5f, 0, 1}));
  // An unknown property is refused by the return value and not by an exception, and the colours
  // set before it stay.
  EXPECT_FALSE(m.setColor("_Tint", {1, 0, 0, 1}));
  EXPECT_EQ(m.color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(*m.getColor("_EmissionColor"), (Color{0.5f, 0.5f, 0, 1}));
  EXPECT_FALSE(m.getColor("_Tint"));
}

TEST(Shaders, KnownNamesAndWhatTheyChange) {
  const engine::Shader* legacy = engine::findShader("Legacy Shaders/Transparent/VertexLit");
  const engine::Shader* mobile = engine::findShader(engine::kMobileTransparentVertexColorShader);
  ASSERT_TRUE(legacy);
  ASSERT_TRUE(mobile);
  EXPECT_EQ(engine::findShader("No Such/Shader"), nullptr);

  Material m;
  EXPECT_FALSE(m.transparent());
  EXPECT_EQ(m.queue(), engine::kGeometryQueue);
  m.setShader(legacy);
  EXPECT_TRUE(m.transparent());
  EXPECT_EQ(m.queue(), engine::kTransparentQueue);
  m.setShader(engine::findShader("No Such/Shader"));
  EXPECT_EQ(m.shader, legacy) << "a failed lookup keeps the shader";
  // A queue set on the material takes precedence over the shader's: the shader is still the
  // transparent one, yet 2002 is returned.
  m.renderQueue = 2002;
  EXPECT_EQ(m.queue(), 2002);
}

TEST(MaterialFields, ReadFromSceneValues) {
  engine::NoReferences ctx;
  Material m;
  engine::FieldCodec<Material>::fromJson({{"color", {0.1, 0.2, 0.3, 0.4}},
                                          {"texture", "wallBroken"},
                                          {"shader", "Legacy Shaders/Transparent/VertexLit"},
                                          {"emission", "#ff8000"},
                                          {"renderQueue", 2002}},
                                         m, ctx);
  EXPECT_EQ(m.color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(m.mainTexture.name, "wallBroken");
  EXPECT_TRUE(m.transparent());
  // The hex digits 80 are 128, so green is 128 / 255, about 0.502; the value is stored as written,
  // without conversion to linear light.
  EXPECT_NEAR(m.emission.g, 128 / 255.0f, 1e-3f);
  EXPECT_EQ(m.queue(), 2002);

  // An unknown shader name is an error here, whereas setShader ignores a failed lookup. The last
  // entry is an array instead of an object, so there is no key to blame and the message names the
  // material itself.
  const std::pair<nlohmann::json, const char*> bad[] = {
      {{{"shader", "Nope"}}, "shader"},
      {{{"colour", {1, 1, 1}}}, "colour"},
      {{{"renderQueue", 1.5}}, "renderQueue"},
      {nlohmann::json::array(), "material"},
  };
  for (const auto& [j, key] : bad) {
    try {
      engine::FieldCodec<Material>::fromJson(j, m, ctx);
      ADD_FAILURE() << "accepted " << j.dump();
    } catch (const engine::FieldError& e) {
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
