/*
 * A small software canvas that draws shapes and text into an RGBA image in memory and encodes it
 * as PNG. Each shape works out which pixels it covers and hands them to blend(), the one place
 * that clips and mixes colours; text goes through fillRect() to get there. The background is
 * written opaque and blend() leaves the alpha byte alone, so the image stays opaque. Later drawing
 * covers earlier drawing, so the order of calls is the stacking order.
 */
#include "app/map_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/gl/screenshot.h"

namespace app {

namespace {

// 3 x 5 glyphs, one row a byte, the top bit of three the left column.
struct Glyph {
  char ch;
  std::array<std::uint8_t, 5> rows;
};
// The size must cover the whole list: 26 letters, 10 digits and 4 signs. A new glyph needs the
// count raised with it, or the table does not compile.
constexpr std::array<Glyph, 40> kGlyphs{{
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {':', {0, 2, 0, 2, 0}}, {'/', {1, 1, 2, 4, 4}},
}};

// Lower case shares the capital glyphs. A character without a glyph, such as a space, gives null,
// and text() then leaves its cell blank.
const Glyph* glyph(char c) {
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  for (auto& g : kGlyphs)
    if (g.ch == c) return &g;
  return nullptr;
}

}  // namespace

MapCanvas::MapCanvas(int width, int height, Rgba background)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height) * 4) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = background.r;
    pixels_[i + 1] = background.g;
    pixels_[i + 2] = background.b;
    pixels_[i + 3] = 255;
  }
}

// The clip rectangle is half open: x0 and y0 are inside, x1 and y1 are not. It is the sole bounds
// check before the pixel is indexed, so it must lie within the image.
void MapCanvas::blend(int x, int y, Rgba c) {
  if (x < clip_.x0 || y < clip_.y0 || x >= clip_.x1 || y >= clip_.y1) return;
  std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
  const int a = c.a;
  // Integer mix weighted by alpha: 200 over 100 at alpha 128 gives (200 * 128 + 100 * 127) / 255 =
  // 150. Alpha 255 replaces the pixel and 0 leaves it as it was.
  p[0] = std::uint8_t((c.r * a + p[0] * (255 - a)) / 255);
  p[1] = std::uint8_t((c.g * a + p[1] * (255 - a)) / 255);
  p[2] = std::uint8_t((c.b * a + p[2] * (255 - a)) / 255);
}

// Takes the corners in either order and rounds outwards, so partly covered pixels are painted in
// full: x from 1.2 to 3.5 fills columns 1, 2 and 3.
void MapCanvas::fillRect(float x0, float y0, float x1, float y1, Rgba c) {
  int ax = int(std::floor(std::min(x0, x1))), bx = int(std::ceil(std::max(x0, x1)));
  int ay = int(std::floor(std::min(y0, y1))), by = int(std::ceil(std::max(y0, y1)));
  for (int y = ay; y < by; ++y)
    for (int x = ax; x < bx; ++x) blend(x, y, c);
}

// Tests each pixel of the bounding box, and paints it at most once, so translucent fills come out
// even. The corners must go round a convex outline in order; fewer than three draw nothing.
void MapCanvas::fillConvex(const std::vector<Pixel2>& corners, Rgba c) {
  if (corners.size() < 3) return;
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (auto& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Pixel centres inside every edge (either winding).
  auto inside = [&](float x, float y) {
    int sign = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Pixel2& a = corners[i];
      const Pixel2& b = corners[(i + 1) % corners.size()];
      // The sign tells on which side of the edge the point lies. For the square (0,0), (4,0),
      // (4,4), (0,4) and the point (1.5,1.5) the first two edges give 6 and 10, the same sign, so
      // the point may be inside.
      float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      // A point on the edge's line has no side, and neither has an edge between two equal corners;
      // skipping them keeps the other edges in charge.
      if (std::abs(cross) < 1e-6f) continue;
      int s = cross > 0 ? 1 : -1;
      if (sign == 0)
        sign = s;
      else if (s != sign)
        return false;
    }
    return true;
  };
  for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y)
    for (int x = int(std::floor(minX)); x <= int(std::ceil(maxX)); ++x)
      if (inside(float(x) + 0.5f, float(y) + 0.5f)) blend(x, y, c);
}

void MapCanvas::line(Pixel2 a, Pixel2 b, Rgba c) {
  float dx = b.x - a.x, dy = b.y - a.y;
  // The extra step keeps the divisor above zero when both ends coincide and the samples less than
  // a pixel apart: a length of 10 gives 11 steps of about 0.91, so the line has no gaps.
  int steps = int(std::ceil(std::max(std::abs(dx), std::abs(dy)))) + 1;
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / float(steps);
    blend(int(std::floor(a.x + dx * t)), int(std::floor(a.y + dy * t)), c);
  }
}

void MapCanvas::dot(Pixel2 centre, float radius, Rgba c) {
  for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y)
    for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x) {
      // Measured from the pixel's centre: a dot at (5,5) with radius 1 paints columns and rows 4
      // and 5, while pixel 6, centred at 6.5, is too far out.
      float ddx = float(x) + 0.5f - centre.x, ddy = float(y) + 0.5f - centre.y;
      if (ddx * ddx + ddy * ddy <= radius * radius) blend(x, y, c);
    }
}

void MapCanvas::text(int x, int y, std::string_view words, Rgba c, int scale) {
  for (char ch : words) {
    if (const Glyph* g = glyph(ch))
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (g->rows[std::size_t(row)] & (4 >> col))
            fillRect(float(x + col * scale), float(y + row * scale), float(x + (col + 1) * scale),
                     float(y + (row + 1) * scale), c);
    // Three columns of glyph and one of gap, also for characters that have no glyph.
    x += 4 * scale;
  }
}

// The gap after the last character is not counted: three characters at scale 2 take 3 * 4 * 2 - 2
// = 22 pixels.
int MapCanvas::textWidth(std::string_view words, int scale) { return int(words.size()) * 4 * scale - scale; }

std::vector<std::uint8_t> MapCanvas::png() const { return engine::gl::encodePng(width_, height_, pixels_); }

}  // namespace app
