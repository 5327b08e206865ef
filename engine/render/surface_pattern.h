#pragma once
// Small tiling textures made in code, one per kind of surface, chosen by a material's "pattern".
// A pattern is greyscale-ish detail around 1 that the material's colour tints, so one image
// serves every colour of wallpaper or wood. Coordinates come from the object's own size in
// world units, so a plank is as wide on a long floor as on a short one.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/named_enum_field.h"

namespace engine {

enum class SurfacePattern { None, Wallpaper, Planks, Tiles, Concrete, Fabric, WoodGrain };

struct NamedSurfacePattern {
  SurfacePattern value;
  const char* name;
};
inline constexpr std::array<NamedSurfacePattern, 7> kSurfacePatternNames{{
    {SurfacePattern::None, "none"},
    {SurfacePattern::Wallpaper, "wallpaper"},
    {SurfacePattern::Planks, "planks"},
    {SurfacePattern::Tiles, "tiles"},
    {SurfacePattern::Concrete, "concrete"},
    {SurfacePattern::Fabric, "fabric"},
    {SurfacePattern::WoodGrain, "woodgrain"},
}};

template <>
struct FieldCodec<SurfacePattern> {
  using Codec = NamedEnumCodec<SurfacePattern, decltype(kSurfacePatternNames)>;
  static std::string name() { return "surface pattern"; }
  static json toJson(const SurfacePattern& p) { return Codec::toJson(p, kSurfacePatternNames); }
  static void fromJson(const json& j, SurfacePattern& p, FieldContext&) { Codec::fromJson(j, p, kSurfacePatternNames); }
};

// One square image, RGBA rows top first, values in sRGB. Seamless: its left column continues
// its right one and its top row its bottom one.
struct PatternImage {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

inline constexpr int kPatternSize = 128;
// World units one repeat of the pattern covers.
float patternTileSize(SurfacePattern pattern);
// The same input always gives the same pixels (seeded per pattern).
PatternImage makePatternImage(SurfacePattern pattern, int size = kPatternSize);
// 1 over the image's mean linear value: a patterned surface's colour is multiplied by it, so
// on average it keeps its material's colour and only the detail comes from the image.
float patternGain(SurfacePattern pattern);

// Texture coordinates of a point on an object's surface, in repeats of the pattern: the point in
// the object's own axes stretched by its scale (world units, unrotated), projected along the
// axis the normal points most along. The lit vertex shader computes the same for single objects;
// merged geometry carries it baked.
vec2 patternUv(vec3 objectPosition, vec3 objectNormal, vec3 objectScale, float tileSize);

}  // namespace engine
