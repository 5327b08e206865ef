#pragma once
#include "engine/core/math.h"

namespace engine {

// Linear distance fog. The distance is measured from the camera to the point (not along the
// view axis), so turning the head does not make fog come and go at the edges of the view.
struct FogSettings {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float startDistance = 0.0f;
  float endDistance = 300.0f;

  // How much of the surface shows at `distance`: 1 before the start, 0 from the end on. An end
  // at or before the start fogs everything past the end completely (the fog that closes in
  // until the end reaches 0 turns the whole view to fog colour).
  float visibility(float distance) const;
};

}  // namespace engine
