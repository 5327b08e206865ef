#pragma once
// A small RGBA raster for the house plan: filled rectangles and convex polygons, lines, dots and
// a tiny block font. Coordinates are pixels from the top left.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Rgba {
  std::uint8_t r, g, b, a = 255;
};

struct Pixel2 {
  float x, y;
};

class MapCanvas {
 public:
  MapCanvas(int width, int height, Rgba background);

  int width() const { return width_; }
  int height() const { return height_; }
  // Drawing stays inside this rectangle (the whole canvas until set).
  void setClip(int x0, int y0, int x1, int y1) { clip_ = {x0, y0, x1, y1}; }
  void clearClip() { clip_ = {0, 0, width_, height_}; }
  // Blends `c` over the pixel by its alpha.
  void blend(int x, int y, Rgba c);
  void fillRect(float x0, float y0, float x1, float y1, Rgba c);
  void fillConvex(const std::vector<Pixel2>& corners, Rgba c);
  void line(Pixel2 a, Pixel2 b, Rgba c);
  void dot(Pixel2 centre, float radius, Rgba c);
  // Upper-case letters, digits and a few marks, `scale` pixels per font dot.
  void text(int x, int y, std::string_view words, Rgba c, int scale = 2);
  static int textWidth(std::string_view words, int scale = 2);

  // The canvas as the bytes of a PNG file.
  std::vector<std::uint8_t> png() const;

 private:
  struct Clip {
    int x0, y0, x1, y1;
  };
  int width_, height_;
  Clip clip_{0, 0, width_, height_};
  std::vector<std::uint8_t> pixels_;
};

}  // namespace app
