#pragma once
// Object layers as seen by ray and line casts: a cast hits a collider when the bit of its
// object's layer is set in the cast's mask.
#include <cstdint>

namespace engine {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::int32_t kAllLayers = -1;
// What a cast given no mask tests: every layer except the one kept out of casts.
inline constexpr std::int32_t kDefaultMask = ~(std::int32_t{1} << kIgnoreRaycastLayer);

inline constexpr std::int32_t layerBit(int layer) {
  return static_cast<std::int32_t>(std::uint32_t{1} << static_cast<unsigned>(layer));
}

}  // namespace engine
