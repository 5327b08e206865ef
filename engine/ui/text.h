#pragma once
// A UTF-8 label (Latin and Chinese). It wraps at its rectangle's width; alignment is one of
// UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
// LowerCenter, LowerRight. Texts let touches through unless raycastTarget is set.
#include <string>

#include "engine/core/assets.h"
#include "engine/ui/widget.h"

namespace engine {

class Text final : public Widget {
  COMPONENT_TYPE(Text)

 public:
  std::string text;
  int fontSize = 14;  // canvas units
  Color color{0.2f, 0.2f, 0.2f, 1.0f};
  FontName font;  // empty: the game font
  bool raycastTarget = false;

  // Where the text sits in its rectangle, each axis 0 (left / bottom) .. 1 (right / top).
  vec2 alignmentFactors() const { return align_; }
  const std::string& alignment() const { return alignment_; }
  void setAlignment(const std::string& name);  // throws std::invalid_argument

  bool catchesPointer() const override { return raycastTarget; }
  void fields(Fields& f) override;
  void awake() override;

 private:
  std::string alignment_ = "UpperLeft";
  vec2 align_{0.0f, 1.0f};
};

}  // namespace engine
