// Screenshots of the house's seven benchmark views at each quality level, with how bright each
// is: house_view_shots FOLDER writes FOLDER/view_NAME_qLEVEL.png and prints a Markdown table of
// the mean brightness (0..255, Rec. 709 luma of the whole picture, HUD included) and the share
// of near-black pixels (luma below 10), both of the full 1280 x 720 frame. The files are written
// smaller (see shrinkFactor): film grain does not compress, and the pictures are for looking at. Needs a display
// (xvfb-run -a -s "-screen 0 1280x720x24").
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "bench/support/house_views.h"
#include "engine/render/gl/screenshot.h"
#include "engine/render/render_system.h"

namespace {

// RGBA rows at 1/f of the width and height, each pixel the mean of the f x f it covers.
std::vector<std::uint8_t> shrunk(const std::vector<std::uint8_t>& rgba, int w, int h, int f) {
  int ow = w / f, oh = h / f;
  std::vector<std::uint8_t> out(std::size_t(ow) * std::size_t(oh) * 4);
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < f; ++dy)
          for (int dx = 0; dx < f; ++dx)
            sum += rgba[(std::size_t(f * y + dy) * std::size_t(w) + std::size_t(f * x + dx)) * 4 + std::size_t(c)];
        out[(std::size_t(y) * std::size_t(ow) + std::size_t(x)) * 4 + std::size_t(c)] =
            std::uint8_t((sum + f * f / 2) / (f * f));
      }
  return out;
}

// The default level's pictures at half size, the others at a quarter: enough to compare, and
// the repository stays small.
int shrinkFactor(int level) { return level == 1 ? 2 : 4; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: house_view_shots FOLDER\n";
    return 2;
  }
  std::filesystem::path folder = argv[1];
  if (!std::filesystem::is_directory(folder)) {
    std::cerr << "error: " << folder << " is not a folder\n";
    return 2;
  }
  bench_support::HouseStage* s = bench_support::HouseStage::shared();
  if (!s) {
    std::cerr << "error: no display (run under xvfb-run), or the house never handed over control\n";
    return 1;
  }
  std::cout << "| view | quality | mean brightness | near-black share |\n|---|---|---|---|\n";
  for (int level = 0; level < 3; ++level) {
    s->world().system<engine::RenderSystem>()->setQualityLevel(level);
    for (const bench_support::Viewpoint& view : bench_support::kHouseViewpoints) {
      if (!s->look(view)) {
        std::cerr << "error: the house shows no camera\n";
        return 1;
      }
      s->draw();
      int w = 0, h = 0;
      auto pixels = s->window().readPixels(w, h);
      double sum = 0;
      long dark = 0;
      for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        double luma = 0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2];
        sum += luma;
        if (luma < 10) ++dark;
        pixels[i + 3] = 255;
      }
      long count = long(w) * long(h);
      auto file = folder / ("view_" + std::string(view.name) + "_q" + std::to_string(level) + ".png");
      int f = shrinkFactor(level);
      auto png = engine::gl::encodePng(w / f, h / f, shrunk(pixels, w, h, f));
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
      if (!out) {
        std::cerr << "error: cannot write " << file << '\n';
        return 1;
      }
      char line[160];
      std::snprintf(line, sizeof line, "| %s | %d | %.1f | %.0f%% |\n", view.name, level, sum / double(count),
                    100.0 * double(dark) / double(count));
      std::cout << line;
      s->window().swap();
    }
  }
  return 0;
}
