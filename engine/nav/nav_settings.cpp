#include "engine/nav/nav_settings.h"

#include <cmath>
#include <sstream>
#include <variant>

#include <Recast.h>

#include "engine/core/fields.h"

namespace engine {

namespace {

// Every setting with the range a bake can honour. Upper bounds keep a typo from asking for
// billions of obstacles or a voxel grid that takes minutes; the house uses the defaults or
// values well inside (cell 0.2 m, tiles of 48 cells, up to 256 obstacles).
struct Entry {
  const char* key;
  std::variant<float NavSettings::*, int NavSettings::*, vec3 NavSettings::*> member;
  double minimum;  // for vectors, per component
  double maximum;
};

const Entry kEntries[] = {
    {"agentRadius", &NavSettings::agentRadius, 0.0, 5.0},
    {"agentHeight", &NavSettings::agentHeight, 0.01, 10.0},
    {"agentClimb", &NavSettings::agentClimb, 0.0, 5.0},
    {"agentMaxSlope", &NavSettings::agentMaxSlope, 0.0, 90.0},
    {"cellSize", &NavSettings::cellSize, 0.01, 5.0},
    {"cellHeight", &NavSettings::cellHeight, 0.01, 5.0},
    {"tileSize", &NavSettings::tileSize, 8, 255},  // a tile-cache layer stores its width in a byte
    {"layerMask", &NavSettings::layerMask, -2147483648.0, 2147483647.0},
    {"maxObstacles", &NavSettings::maxObstacles, 1, 4096},
    {"edgeMaxError", &NavSettings::edgeMaxError, 0.1, 10.0},
    {"queryExtents", &NavSettings::queryExtents, 0.01, 100.0},
};

std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string range(const Entry& e) { return number(e.minimum) + ".." + number(e.maximum); }

// Reads one value into the member; returns what was wrong, or "" when it was taken.
std::string read(const nlohmann::json& j, const Entry& e, NavSettings& s) {
  // Compared as doubles: a float or int cast first could wrap or become infinite.
  auto inRange = [&](const nlohmann::json& v) { return v.get<double>() >= e.minimum && v.get<double>() <= e.maximum; };
  if (auto f = std::get_if<float NavSettings::*>(&e.member)) {
    if (!j.is_number() || !inRange(j)) return "a number " + range(e);
    s.*(*f) = j.get<float>();
  } else if (auto i = std::get_if<int NavSettings::*>(&e.member)) {
    if (!j.is_number_integer() || !inRange(j)) return "an integer " + range(e);
    s.*(*i) = static_cast<int>(j.get<std::int64_t>());
  } else if (auto v3 = std::get_if<vec3 NavSettings::*>(&e.member)) {
    std::string expected = "three numbers " + range(e);
    if (!j.is_array() || j.size() != 3) return expected;
    vec3 v;
    for (std::size_t k = 0; k < 3; ++k) {
      if (!j[k].is_number() || !inRange(j[k])) return expected;
      v[static_cast<glm::length_t>(k)] = j[k].get<float>();
    }
    s.*(*v3) = v;
  }
  return "";
}

}  // namespace

NavSettings NavSettings::fromSceneSettings(const nlohmann::json& sceneSettings, std::vector<std::string>* problems) {
  NavSettings s;
  auto complain = [&](std::string what) {
    if (problems) problems->push_back(std::move(what));
  };
  if (!sceneSettings.is_object() || !sceneSettings.contains("navigation")) return s;
  const nlohmann::json& block = sceneSettings["navigation"];
  if (!block.is_object()) {
    complain("at /settings/navigation: navigation settings must be an object");
    return s;
  }
  for (auto it = block.begin(); it != block.end(); ++it) {
    const Entry* entry = nullptr;
    for (const Entry& e : kEntries)
      if (it.key() == e.key) entry = &e;
    std::string at = "at /settings/navigation/" + it.key() + ": ";
    if (!entry) {
      complain(at + "unknown navigation setting '" + it.key() + "'");
      continue;
    }
    std::string expected = read(it.value(), *entry, s);
    if (!expected.empty())
      complain(at + "navigation setting '" + it.key() + "' must be " + expected + ", got " + jsonExcerpt(it.value()));
  }
  return s;
}

std::string bakeSizeProblem(const NavSettings& s, const float* bmin, const float* bmax) {
  const int border = int(std::ceil(s.agentRadius / s.cellSize)) + 3;
  if (s.tileSize + 2 * border > kMaxNavLayerWidth)
    return "navigation tileSize " + std::to_string(s.tileSize) + " with its border of " + std::to_string(border) +
           " cells (agentRadius / cellSize + 3) on each side is wider than " + std::to_string(kMaxNavLayerWidth) +
           " cells; lower tileSize or raise cellSize";
  // In doubles: a tiny cell over a wide level overflows an int.
  const double columnsX = std::ceil((double(bmax[0]) - bmin[0]) / s.cellSize);
  const double columnsZ = std::ceil((double(bmax[2]) - bmin[2]) / s.cellSize);
  const double cellsHigh = std::ceil((double(bmax[1]) - bmin[1]) / s.cellHeight);
  const double tiles = std::ceil(columnsX / s.tileSize) * std::ceil(columnsZ / s.tileSize);
  auto size = [&] {
    return number(double(bmax[0]) - bmin[0]) + " x " + number(double(bmax[2]) - bmin[2]) + " m at cellSize " +
           number(s.cellSize);
  };
  if (columnsX * columnsZ > kMaxNavColumns)
    return "navigation bake of " + number(columnsX) + " x " + number(columnsZ) + " cells (" + size() +
           ") is over the limit of " + std::to_string(kMaxNavColumns) + " cells; raise cellSize";
  if (tiles > kMaxNavTiles)
    return "navigation bake of " + number(tiles) + " tiles (" + size() + ", tileSize " + std::to_string(s.tileSize) +
           ") is over the limit of " + std::to_string(kMaxNavTiles) + " tiles; raise tileSize";
  if (cellsHigh > RC_SPAN_MAX_HEIGHT)
    return "navigation bake of " + number(cellsHigh) + " cells high (" + number(double(bmax[1]) - bmin[1]) +
           " m at cellHeight " + number(s.cellHeight) + ") is over the limit of " + std::to_string(RC_SPAN_MAX_HEIGHT) +
           " cells; raise cellHeight";
  return "";
}

}  // namespace engine
