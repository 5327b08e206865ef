/*
 * Exchanges a label's fields and turns its alignment name into the pair of factors that
 * alignmentFactors returns. Both are kept, and setAlignment writes them together.
 */
#include "engine/ui/text.h"

#include <array>
#include <stdexcept>

#include "engine/core/fields.h"

namespace engine {

namespace {
struct Alignment {
  const char* name;
  vec2 factors;
};
constexpr std::array kAlignments{
    Alignment{"UpperLeft", {0.0f, 1.0f}},    Alignment{"UpperCenter", {0.5f, 1.0f}},
    Alignment{"UpperRight", {1.0f, 1.0f}},   Alignment{"MiddleLeft", {0.0f, 0.5f}},
    Alignment{"MiddleCenter", {0.5f, 0.5f}}, Alignment{"MiddleRight", {1.0f, 0.5f}},
    Alignment{"LowerLeft", {0.0f, 0.0f}},    Alignment{"LowerCenter", {0.5f, 0.0f}},
    Alignment{"LowerRight", {1.0f, 0.0f}},
};
}  // namespace

void Text::fields(Fields& f) {
  f("text", text);
  f("fontSize", fontSize);
  f("color", color);
  f("alignment", alignment_);
  f("font", font);
  f("raycastTarget", raycastTarget);
}

// Loading sets only the name, so the factors are derived from it here, and an unknown name throws.
void Text::awake() { setAlignment(alignment_); }

void Text::setAlignment(const std::string& name) {
  for (const Alignment& a : kAlignments)
    if (name == a.name) {
      alignment_ = name;
      align_ = a.factors;
      return;
    }
  // Reached before either member is written, so the previous alignment stays in force.
  throw std::invalid_argument("unknown Text alignment '" + name + "'");
}

}  // namespace engine
