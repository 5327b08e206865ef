/*
 * Computes repeating surface patterns from hashed noise and maps them onto pieces.
 * makePatternImage asks texelOf for a linear brightness and warmth at each pixel and stores the
 * result sRGB-encoded; patternGain averages that image to find the factor that offsets its
 * darkening. patternTileSize and patternUv work apart from the image: StaticBatches::remake feeds
 * the size from one into the other to place vertices on the repeat. The seeds are fixed, so the
 * noise does not change between runs.
 */
#include "engine/render/surface_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/color_space.h"

namespace engine {

namespace {

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  // Unsigned overflow wraps by definition, so these products are well defined for any input.
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// The low 24 bits fit a float exactly; the result runs from 0 to 1, both included.
float unit(std::uint32_t h) { return float(h & 0xffffffu) / float(0xffffff); }

// Value noise on a lattice of `period` cells across the image, so it wraps at the edges.
// u and v run 0..1 across the image.
float periodicNoise(float u, float v, int periodU, int periodV, std::uint32_t seed) {
  float x = u * float(periodU), y = v * float(periodV);
  float fx = std::floor(x), fy = std::floor(y);
  float tx = x - fx, ty = y - fy;
  // This easing has zero slope at both ends of a cell, so no creases show along the lattice lines.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int i, int j) {
    // The second modulo brings negative cells into range. With a period of 8, the neighbour of
    // cell 7 is cell 0, which is what joins opposite edges.
    auto wu = std::uint32_t(((int(fx) + i) % periodU + periodU) % periodU);
    auto wv = std::uint32_t(((int(fy) + j) % periodV + periodV) % periodV);
    return unit(hash(wu, wv, seed));
  };
  float a = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  float b = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return a + (b - a) * ty;
}

float octaves(float u, float v, int period, std::uint32_t seed, int count) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < count; ++o) {
    // Doubling a whole period keeps it whole, so finer layers wrap too. Dividing by the summed
    // weights (1.75 for three layers) keeps the result in 0..1.
    sum += amplitude * periodicNoise(u, v, period << o, period << o, seed + std::uint32_t(o));
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

float smoothEdge(float distance, float width) { return std::clamp(distance / width, 0.0f, 1.0f); }

// Brightness and a slight warm or cool shift at one point; 1 is the material's own colour.
struct Texel {
  float value;
  float warmth = 0;  // + warmer, - cooler
};

constexpr float kTau = 6.2831853f;

Texel wallpaper(float u, float v) {
  // Soft vertical stripes with a row of small motifs between them, on a faintly mottled paper.
  float stripe = 0.5f + 0.5f * std::cos(u * kTau * 4);
  float cellU = std::fmod(u * 4 + 0.5f, 1.0f) - 0.5f, cellV = std::fmod(v * 4, 1.0f) - 0.5f;
  // Counting cellU double makes the motif an ellipse twice as tall as wide in the image: solid to
  // 0.12 from its centre, gone by 0.17.
  float motif = 1.0f - smoothEdge(std::sqrt(cellU * cellU * 4 + cellV * cellV) - 0.12f, 0.05f);
  float paper = octaves(u, v, 8, 11, 3);
  return {0.80f + 0.12f * stripe - 0.16f * motif + 0.08f * (paper - 0.5f), 0.02f * stripe};
}

Texel planks(float u, float v) {
  // Four boards across a repeat, each with its own shade, grain along its length and a dark
  // seam; the boards' ends are staggered.
  constexpr int kBoards = 4;
  float across = v * kBoards;
  int board = int(std::floor(across)) % kBoards;
  float inBoard = across - std::floor(across);
  // The hash depends on the board alone, so its end joint falls at one place along the whole
  // board, at u = 1 - shift.
  float shift = unit(hash(std::uint32_t(board), 7, 3));
  float along = std::fmod(u + shift, 1.0f);
  float shade = 0.85f + 0.2f * unit(hash(std::uint32_t(board), 1, 5));
  // Few cells along u and many along v stretch the noise into streaks along the board.
  float grain = periodicNoise(u, v, 2, 64, 21 + std::uint32_t(board));
  // v * 40 makes 20 whole waves across the image, so the grain meets itself at the edge.
  grain = 0.5f + 0.5f * std::sin((grain * 6 + v * 40) * kTau * 0.5f);
  float seam = smoothEdge(std::min(inBoard, 1 - inBoard), 0.06f);
  float joint = smoothEdge(std::min(along, 1 - along), 0.01f);
  return {(shade - 0.12f * grain) * (0.45f + 0.55f * seam * joint), 0.03f};
}

Texel tiles(float u, float v) {
  constexpr int kTiles = 4;
  float x = u * kTiles, y = v * kTiles;
  float inX = x - std::floor(x), inY = y - std::floor(y);
  // Distance to the nearest of the four edges, so the grout darkens within 0.05 of a tile's width
  // on every side.
  float grout = smoothEdge(std::min({inX, 1 - inX, inY, 1 - inY}), 0.05f);
  float tile = 0.9f + 0.12f * unit(hash(std::uint32_t(x), std::uint32_t(y), 9));
  float glaze = octaves(u, v, 16, 13, 2);
  return {(tile + 0.05f * (glaze - 0.5f)) * (0.55f + 0.45f * grout), -0.02f};
}

Texel concrete(float u, float v) {
  float cloud = octaves(u, v, 4, 31, 5);
  // Each of 128 x 128 cells is dark or not as a whole; about 7 in 100 pass the threshold.
  float speck = unit(hash(std::uint32_t(u * 128), std::uint32_t(v * 128), 37)) > 0.93f ? -0.12f : 0.0f;
  return {0.72f + 0.35f * (cloud - 0.5f) * 2 + speck};
}

Texel fabric(float u, float v) {
  // A plain weave: threads over and under in a chequer, a little slub in the yarn.
  constexpr int kThreads = 32;
  float x = u * kThreads, y = v * kThreads;
  // An even thread count keeps the chequer unbroken where the image repeats.
  bool over = (int(std::floor(x)) + int(std::floor(y))) % 2 == 0;
  float t = over ? x - std::floor(x) : y - std::floor(y);
  float thread = std::sin(t * kTau * 0.5f);
  float slub = octaves(u, v, 8, 41, 2);
  return {0.72f + 0.22f * thread + 0.12f * (slub - 0.5f)};
}

Texel woodGrain(float u, float v) {
  // Growth rings seen from the side: bands along u, bent by low noise.
  float bend = octaves(u, v, 2, 51, 3);
  // Twelve whole rings across v keep the edges joined; the noise, which wraps as well, shifts them
  // by up to three rings.
  float rings = 0.5f + 0.5f * std::sin((v * 12 + bend * 3) * kTau);
  float fibre = periodicNoise(u, v, 4, 64, 53);
  return {0.78f + 0.16f * rings + 0.08f * (fibre - 0.5f), 0.04f * rings};
}

Texel texelOf(SurfacePattern pattern, float u, float v) {
  switch (pattern) {
    case SurfacePattern::Wallpaper:
      return wallpaper(u, v);
    case SurfacePattern::Planks:
      return planks(u, v);
    case SurfacePattern::Tiles:
      return tiles(u, v);
    case SurfacePattern::Concrete:
      return concrete(u, v);
    case SurfacePattern::Fabric:
      return fabric(u, v);
    case SurfacePattern::WoodGrain:
      return woodGrain(u, v);
    case SurfacePattern::None:
      break;
  }
  return {1.0f};
}

std::uint8_t byte(float linear) {
  // The standard sRGB curve, with its straight part near black; patternGain decodes these bytes
  // before averaging.
  float srgb = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
  return std::uint8_t(std::lround(std::clamp(srgb, 0.0f, 1.0f) * 255));
}

}  // namespace

float patternTileSize(SurfacePattern pattern) {
  switch (pattern) {
    case SurfacePattern::Wallpaper:
      return 1.6f;
    case SurfacePattern::Planks:
      return 2.4f;  // four boards of 0.6
    case SurfacePattern::Tiles:
      return 1.6f;  // tiles of 0.4
    case SurfacePattern::Concrete:
      return 4.0f;
    case SurfacePattern::Fabric:
      return 0.8f;
    case SurfacePattern::WoodGrain:
      return 1.2f;
    case SurfacePattern::None:
      break;
  }
  // Not zero, because patternUv divides by the tile size.
  return 1.0f;
}

PatternImage makePatternImage(SurfacePattern pattern, int size) {
  PatternImage image;
  image.size = size;
  image.rgba.resize(std::size_t(size) * std::size_t(size) * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres, so the last column wraps onto the first as the lattice does.
      Texel t = texelOf(pattern, (float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
      float value = std::clamp(t.value, 0.0f, 1.0f);
      std::uint8_t* p = &image.rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
      // Warmth raises red and lowers blue by the same share: 0.03 gives factors 1.03 and 0.97.
      // Green keeps the plain brightness, which is why patternGain reads that channel.
      p[0] = byte(value * (1 + t.warmth));
      p[1] = byte(value);
      p[2] = byte(value * (1 - t.warmth));
      p[3] = 255;
    }
  return image;
}

float patternGain(SurfacePattern pattern) {
  // The first call draws an image for every named pattern; later calls just read the table.
  static const auto gains = [] {
    std::array<float, kSurfacePatternNames.size()> all{};
    for (auto& entry : kSurfacePatternNames) {
      PatternImage image = makePatternImage(entry.value);
      double sum = 0;
      for (std::size_t i = 1; i < image.rgba.size(); i += 4) sum += linearFromSrgb(float(image.rgba[i]) / 255.0f);
      double mean = sum / double(image.rgba.size() / 4);
      // A mean linear brightness of 0.8 gives a gain of 1.25. A nearly black image gets 1 instead
      // of a huge factor.
      all[std::size_t(entry.value)] = mean > 1e-3 ? float(1.0 / mean) : 1.0f;
    }
    return all;
  }();
  return gains[std::size_t(pattern)];
}

vec2 patternUv(vec3 objectPosition, vec3 objectNormal, vec3 objectScale, float tileSize) {
  // Scaling before dividing keeps the pattern's size on stretched pieces: 0.5 on an axis scaled by
  // 8, with a tile of 1.6, lands at 2.5 repeats.
  vec3 p = objectPosition * objectScale / tileSize;
  vec3 n = glm::abs(objectNormal);
  // The face is projected along its normal's largest axis; ties go to x, then y. On x and z faces
  // v follows height, so wallpaper stripes stand upright.
  if (n.x >= n.y && n.x >= n.z) return {p.z, p.y};
  if (n.y >= n.z) return {p.x, p.z};
  return {p.x, p.y};
}

}  // namespace engine
