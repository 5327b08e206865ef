/*
 * Keeps an image's tint, fill and alpha fade in step as scene data, game code and the frame clock
 * change them. The fill method is held twice, as the text that fields() exchanges and as the enum
 * that fill() returns, and awake and setFill bring the two into line. A fade is one small record
 * that crossFadeAlpha fills in and advanceFade steps, writing straight into the colour's alpha.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace engine {

void Image::fields(Fields& f) {
  f("sprite", sprite);
  f("color", color_);
  f("fillAmount", fillAmount_);
  f("fillMethod", fillMethod_);
  f("raycastTarget", raycastTarget);
  f("icon", icon);
  f("touchOnly", touchOnly);
}

namespace {
constexpr std::pair<Image::Fill, const char*> kFillNames[] = {
    {Image::Fill::None, "None"}, {Image::Fill::Horizontal, "Horizontal"}, {Image::Fill::Vertical, "Vertical"}};
}  // namespace

void Image::awake() {
  auto named =
      std::find_if(std::begin(kFillNames), std::end(kFillNames), [&](auto& f) { return fillMethod_ == f.second; });
  if (named == std::end(kFillNames))
    throw std::invalid_argument("unknown Image fillMethod '" + fillMethod_ +
                                "' (expected None, Horizontal or Vertical)");
  fill_ = named->first;
  // The field can be loaded without going through setFillAmount, so the range is enforced here as
  // well.
  fillAmount_ = clamp01(fillAmount_);
}

void Image::setFill(Fill method) {
  fill_ = method;
  for (auto& [f, name] : kFillNames)
    if (f == method) fillMethod_ = name;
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
  // The duration is above 0 here, as crossFadeAlpha applies shorter ones at once. With 0.5 s
  // elapsed of a 2 s fade from 1 to 0, t is 0.25 and the alpha 0.75.
  float t = clamp01(static_cast<float>(fade_.elapsed / fade_.duration));
  color_.a = lerp(fade_.from, fade_.to, t);
  if (t >= 1) fade_.active = false;
}

}  // namespace engine
