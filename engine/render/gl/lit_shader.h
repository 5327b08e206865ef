#pragma once
// The one shader every renderer is drawn with: ambient, one directional light, up to
// kMaxPointLights point lights, emission, an optional texture, linear distance fog.
namespace engine::gl {

extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;

}  // namespace engine::gl
