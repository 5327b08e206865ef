// The generated surface patterns: they tile without a seam, have visible detail, and their
// coordinates follow the object's size; materials name them in scene files.
#include "engine/render/surface_pattern.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/post_settings.h"

namespace {

using engine::SurfacePattern;

float green(const engine::PatternImage& im, int x, int y) {
  return float(im.rgba[(std::size_t(y) * std::size_t(im.size) + std::size_t(x)) * 4 + 1]);
}

// Mean absolute step between columns a and b (or rows), over the whole image.
float columnStep(const engine::PatternImage& im, int a, int b) {
  float sum = 0;
  for (int y = 0; y < im.size; ++y) sum += std::abs(green(im, a, y) - green(im, b, y));
  return sum / float(im.size);
}
float rowStep(const engine::PatternImage& im, int a, int b) {
  float sum = 0;
  for (int x = 0; x < im.size; ++x) sum += std::abs(green(im, x, a) - green(im, x, b));
  return sum / float(im.size);
}

class Patterns : public ::testing::TestWithParam<engine::NamedSurfacePattern> {};

TEST_P(Patterns, TileWithoutASeamAndShowDetail) {
  const auto [pattern, name] = GetParam();
  auto im = engine::makePatternImage(pattern);
  ASSERT_EQ(im.size, engine::kPatternSize);
  ASSERT_EQ(im.rgba.size(), std::size_t(im.size * im.size * 4));
  EXPECT_EQ(im.rgba, engine::makePatternImage(pattern).rgba) << name << ": the same every time";

  // Across the wrap the step is no larger than between ordinary neighbours (with slack for the
  // hard edges of boards and tiles, which also occur inside the image).
  float inside = 0;
  for (int x = 0; x + 1 < im.size; ++x) inside = std::max(inside, columnStep(im, x, x + 1));
  EXPECT_LE(columnStep(im, im.size - 1, 0), inside + 1.0f) << name << ": left and right edges meet";
  float insideRows = 0;
  for (int y = 0; y + 1 < im.size; ++y) insideRows = std::max(insideRows, rowStep(im, y, y + 1));
  EXPECT_LE(rowStep(im, im.size - 1, 0), insideRows + 1.0f) << name << ": top and bottom edges meet";

  double mean = 0, squares = 0;
  for (int y = 0; y < im.size; ++y)
    for (int x = 0; x < im.size; ++x) {
      mean += green(im, x, y);
      squares += double(green(im, x, y)) * green(im, x, y);
    }
  double n = double(im.size * im.size);
  mean /= n;
  double spread = std::sqrt(std::max(0.0, squares / n - mean * mean));
  EXPECT_GT(spread, 4.0) << name << ": not a flat colour";
  EXPECT_GT(mean, 150.0) << name << ": detail around the material's colour, not a dark mask";
}

INSTANTIATE_TEST_SUITE_P(All, Patterns,
                         ::testing::ValuesIn(engine::kSurfacePatternNames.begin() + 1,
                                             engine::kSurfacePatternNames.end()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatternUv, FollowsTheObjectsSizeAlongTheFacesAxes) {
  const float tile = 2.0f;
  struct Row {
    engine::vec3 position, normal, scale;
    engine::vec2 uv;
  } rows[] = {
      {{0.5f, 0.5f, 0.25f}, {0, 0, -1}, {8, 4, 1}, {2.0f, 1.0f}},   // a wall's face: x and y
      {{0.5f, 0.5f, 0.25f}, {0, 1, 0}, {8, 1, 6}, {2.0f, 0.75f}},   // a floor's top: x and z
      {{0.5f, 0.25f, 0.5f}, {-1, 0, 0}, {1, 4, 10}, {2.5f, 0.5f}},  // a side: z and y
  };
  for (const Row& r : rows) {
    engine::vec2 uv = engine::patternUv(r.position, r.normal, r.scale, tile);
    EXPECT_NEAR(uv.x, r.uv.x, 1e-5f);
    EXPECT_NEAR(uv.y, r.uv.y, 1e-5f);
  }
}

TEST(PatternField, MaterialsReadAndWriteItByName) {
  engine::Material m;
  engine::NoReferences ctx("test");
  engine::FieldCodec<engine::Material>::fromJson({{"pattern", "planks"}}, m, ctx);
  EXPECT_EQ(m.pattern, SurfacePattern::Planks);
  EXPECT_EQ(engine::FieldCodec<engine::Material>::toJson(m)["pattern"], "planks");
  EXPECT_FALSE(engine::FieldCodec<engine::Material>::toJson(engine::Material{}).contains("pattern"));
  EXPECT_THROW(engine::FieldCodec<engine::Material>::fromJson({{"pattern", "marble"}}, m, ctx), engine::FieldError);
}

TEST(ToneCurve, StraightBelowTheShoulderThenRollsOffSmoothlyBelowWhite) {
  const float shoulder = 0.6f;
  EXPECT_FLOAT_EQ(engine::toneCurve(0.3f, shoulder), 0.3f);
  float previous = engine::toneCurve(shoulder, shoulder);
  for (float x = shoulder + 0.01f; x < 20; x += 0.01f) {
    float y = engine::toneCurve(x, shoulder);
    ASSERT_GT(y, previous) << x;
    ASSERT_LT(y, 1.0f) << x;
    ASSERT_LE(y - previous, 0.0101f) << "slope never above 1 at " << x;
    previous = y;
  }
  EXPECT_GT(engine::toneCurve(20, shoulder), 0.98f);
  EXPECT_FLOAT_EQ(engine::toneCurve(3, 1.0f), 3.0f) << "a shoulder of 1 leaves light alone";
}

}  // namespace
