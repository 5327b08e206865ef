// Screenshots of the house's seven benchmark views at each quality level, with how bright each
// is: house_view_shots FOLDER writes FOLDER/view_NAME_qLEVEL.png and prints a Markdown table of
// the mean brightness (0..255, Rec. 709 luma of the whole picture, HUD included) and the share
// of near-black pixels (luma below 10). Needs a display (xvfb-run -a -s "-screen 0 1280x720x24").
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bench/support/house_views.h"
#include "engine/render/gl/screenshot.h"
#include "engine/render/render_system.h"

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
      auto png = engine::gl::encodePng(w, h, pixels);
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
