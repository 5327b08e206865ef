#pragma once
// Reads and writes one float field of a component through its field list, so a clip can drive
// any float a component exposes (an image's alpha, a light's intensity) without knowing its type.
#include <optional>
#include <string>

namespace engine {

class Component;

// nullopt when the component lists no float field of that name.
std::optional<float> readFloatField(Component& component, const std::string& field);
// False (and nothing written) when there is no such float field.
bool writeFloatField(Component& component, const std::string& field, float value);

}  // namespace engine
