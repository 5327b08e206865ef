#include "engine/ui/image.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace engine {

void Image::fields(Fields& f) {
  f("sprite", sprite);
  f("color", color_);
  f("fillAmount", fillAmount_);
  f("fillMethod", fillMethod_);
  f("raycastTarget", raycastTarget);
}

void Image::awake() {
  if (fillMethod_ == "None") fill_ = Fill::None;
  else if (fillMethod_ == "Horizontal") fill_ = Fill::Horizontal;
  else if (fillMethod_ == "Vertical") fill_ = Fill::Vertical;
  else throw std::invalid_argument("unknown Image fillMethod '" + fillMethod_ + "' (expected None, Horizontal or Vertical)");
  fillAmount_ = clamp01(fillAmount_);
}

void Image::setColor(Color c) {
  color_ = c;
  fade_.active = false;
}

void Image::setAlpha(float a) {
  color_.a = a;
  fade_.active = false;
}

void Image::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

void Image::crossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
  if (!isActiveAndEnabled()) return;
  if (duration <= 0) {
    setAlpha(target);
    return;
  }
  fade_ = {true, ignoreTimeScale, color_.a, target, duration, 0};
}

void Image::advanceFade(const Time& time) {
  if (!fade_.active) return;
  fade_.elapsed += fade_.realTime ? time.unscaledDeltaTime : time.deltaTime;
  float t = clamp01(fade_.elapsed / fade_.duration);
  color_.a = lerp(fade_.from, fade_.to, t);
  if (t >= 1) fade_.active = false;
}

}  // namespace engine
