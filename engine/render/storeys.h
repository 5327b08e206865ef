#pragma once
// The floors of a building, so a view from inside leaves out the storeys it cannot see: from
// one storey only the one below (down a stairwell) and the one above (up it) can show; what
// lies wholly beyond them inside the building's footprint is not drawn. A view from outside the
// footprint sees everything.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

struct Storeys {
  std::vector<float> levels;                    // floor heights, lowest first; fewer than two: no culling
  vec2 footprintMin{0.0f}, footprintMax{0.0f};  // x and z

  struct Band {
    float bottom, top;
  };
  // The heights that can be seen from `eye`; nullopt when it is outside the footprint (or no
  // storeys are set), and then nothing is left out.
  std::optional<Band> visibleBand(vec3 eye) const;
  // A world box that lies inside the footprint and wholly above or below the band.
  bool hidden(const Band& band, vec3 lo, vec3 hi) const;

  // Scene form: {"levels": [-3.6, 0, 3.6, 7.2], "footprint": [x0, z0, x1, z1]}. Throws FieldError.
  static Storeys fromJson(const nlohmann::json& j);
};

}  // namespace engine
