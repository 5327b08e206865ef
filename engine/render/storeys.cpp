/*
 * Works out which heights of a building can show from an eye point and tests boxes against them.
 * fromJson fills the levels and footprint, visibleBand turns the eye into a band, and hidden
 * checks one box against that band. Both tests read the footprint's y as world z.
 */
#include "engine/render/storeys.h"

#include <algorithm>
#include <limits>

#include "engine/core/fields.h"

namespace engine {

namespace {
// Slabs and walls meet exactly at the levels: a box may reach this far past the band and
// still count as beyond it.
constexpr float kOverlap = 0.05f;
}  // namespace

std::optional<Storeys::Band> Storeys::visibleBand(vec3 eye) const {
  if (levels.size() < 2) return std::nullopt;
  if (eye.x < footprintMin.x || eye.x > footprintMax.x || eye.z < footprintMin.y || eye.z > footprintMax.y)
    return std::nullopt;
  // The storey whose floor is the highest at or below the eye (the lowest when below them all).
  auto above = std::upper_bound(levels.begin(), levels.end(), eye.y);
  // The floor before the first one above the eye is the eye's own. With levels -3.6, 0, 3.6, 7.2
  // and an eye at 1.6, k is 1 and the band runs from -3.6 to 7.2.
  auto k = std::max<std::ptrdiff_t>(0, (above - levels.begin()) - 1);
  auto n = std::ptrdiff_t(levels.size());
  constexpr float kFar = std::numeric_limits<float>::max();
  float bottom = k >= 1 ? levels[std::size_t(k - 1)] : -kFar;
  // Two floors up is the top of the storey above; without such a level the band is open upwards.
  float top = k + 2 < n ? levels[std::size_t(k + 2)] : kFar;
  return Band{bottom, top};
}

bool Storeys::hidden(const Band& band, vec3 lo, vec3 hi) const {
  bool inside = lo.x >= footprintMin.x && hi.x <= footprintMax.x && lo.z >= footprintMin.y && hi.z <= footprintMax.y;
  // A box that sticks out of the footprint is kept, whatever its height.
  return inside && (lo.y >= band.top - kOverlap || hi.y <= band.bottom + kOverlap);
}

Storeys Storeys::fromJson(const nlohmann::json& j) {
  if (!j.is_object()) fieldTypeError("an object with levels and footprint", j);
  Storeys s;
  for (auto& [key, value] : j.items()) {
    if (key == "levels") {
      if (!value.is_array()) throw FieldError("levels: expected a list of heights");
      for (const auto& v : value) {
        if (!v.is_number()) throw FieldError("levels: expected a list of heights");
        s.levels.push_back(v.get<float>());
      }
      // The binary search in visibleBand needs this order; equal heights pass.
      if (!std::is_sorted(s.levels.begin(), s.levels.end())) throw FieldError("levels: must rise from the lowest");
    } else if (key == "footprint") {
      if (!value.is_array() || value.size() != 4 ||
          !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }))
        throw FieldError("footprint: expected [x0, z0, x1, z1]");
      // Sorting each axis lets the two corners come in either order.
      s.footprintMin = {std::min(value[0].get<float>(), value[2].get<float>()),
                        std::min(value[1].get<float>(), value[3].get<float>())};
      s.footprintMax = {std::max(value[0].get<float>(), value[2].get<float>()),
                        std::max(value[1].get<float>(), value[3].get<float>())};
    } else {
      throw FieldError(key + ": unknown key (expected levels, footprint)");
    }
  }
  return s;
}

}  // namespace engine
