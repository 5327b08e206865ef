#pragma once
// Looks inside a running world by path, without a debugger:
//   "ObjectPath/ComponentName.field"     a listed field of a component (and .enabled of any)
//   "ObjectPath/Transform.position"      also .rotation (Euler), .localPosition, .localRotation
//   "ObjectPath/Object.active"           also .activeSelf, .tag, .name, .layer
// ObjectPath is the absolute path from the scene root ("House/Hall/Door1").
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class World;

struct ProbeError : std::runtime_error {
  explicit ProbeError(const std::string& what) : std::runtime_error(what) {}
};

struct ProbePath {
  std::string objectPath;
  std::string component;
  std::string field;
  std::string text;
};

// Splits "A/B/Comp.field"; throws ProbeError when the shape is wrong.
ProbePath parseProbePath(const std::string& text);

// The current value; nullopt when the object or component does not exist (now).
std::optional<nlohmann::json> readProbe(World& world, const ProbePath& path);
// Writes a value; throws ProbeError (missing target, unknown field, wrong type).
void writeProbe(World& world, const ProbePath& path, const nlohmann::json& value);
// "PATH=VALUE" with VALUE as JSON, or as a plain string when it is not JSON.
void applyProbeAssignment(World& world, const std::string& assignment);

}  // namespace engine
