#include "engine/nav/nav_settings.h"

#include <variant>

namespace engine {

namespace {

struct Entry {
  const char* key;
  std::variant<float NavSettings::*, int NavSettings::*, vec3 NavSettings::*> member;
  float minimum;  // smallest accepted value (for vectors, per component)
};

const Entry kEntries[] = {
    {"agentRadius", &NavSettings::agentRadius, 0.0f},
    {"agentHeight", &NavSettings::agentHeight, 0.01f},
    {"agentClimb", &NavSettings::agentClimb, 0.0f},
    {"agentMaxSlope", &NavSettings::agentMaxSlope, 0.0f},
    {"cellSize", &NavSettings::cellSize, 0.01f},
    {"cellHeight", &NavSettings::cellHeight, 0.01f},
    {"tileSize", &NavSettings::tileSize, 8.0f},
    {"layerMask", &NavSettings::layerMask, -2147483648.0f},
    {"maxObstacles", &NavSettings::maxObstacles, 1.0f},
    {"edgeMaxError", &NavSettings::edgeMaxError, 0.1f},
    {"queryExtents", &NavSettings::queryExtents, 0.01f},
};

// Reads one value into the member; returns what was wrong, or "" when it was taken.
std::string read(const nlohmann::json& j, const Entry& e, NavSettings& s) {
  auto tooSmall = [&](float v) { return v < e.minimum; };
  if (auto f = std::get_if<float NavSettings::*>(&e.member)) {
    if (!j.is_number()) return "a number";
    float v = j.get<float>();
    if (tooSmall(v)) return "at least " + std::to_string(e.minimum);
    s.*(*f) = v;
  } else if (auto i = std::get_if<int NavSettings::*>(&e.member)) {
    if (!j.is_number_integer()) return "an integer";
    int v = j.get<int>();
    if (tooSmall(float(v))) return "at least " + std::to_string(int(e.minimum));
    s.*(*i) = v;
  } else if (auto v3 = std::get_if<vec3 NavSettings::*>(&e.member)) {
    if (!j.is_array() || j.size() != 3) return "three numbers";
    vec3 v;
    for (int k = 0; k < 3; ++k) {
      if (!j[static_cast<std::size_t>(k)].is_number()) return "three numbers";
      v[k] = j[static_cast<std::size_t>(k)].get<float>();
      if (tooSmall(v[k])) return "three numbers of at least " + std::to_string(e.minimum);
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
    complain("navigation settings must be an object");
    return s;
  }
  for (auto it = block.begin(); it != block.end(); ++it) {
    const Entry* entry = nullptr;
    for (const Entry& e : kEntries)
      if (it.key() == e.key) entry = &e;
    if (!entry) {
      complain("unknown navigation setting '" + it.key() + "'");
      continue;
    }
    std::string expected = read(it.value(), *entry, s);
    if (!expected.empty()) complain("navigation setting '" + it.key() + "' must be " + expected);
  }
  return s;
}

}  // namespace engine
