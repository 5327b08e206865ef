#pragma once
// The head-bob clip of the day: the controller sets its speed, the footsteps play and stop it.
#include <string_view>

namespace game {

inline constexpr std::string_view kPlayerHurtClip = "playerHurt";

constexpr std::string_view headBobClip(bool day2, bool day3) {
  if (day2) return "HeadBobAnimation2";
  if (day3) return "HeadBobAnimation3";
  return "HeadBobAnimation";
}

}  // namespace game
