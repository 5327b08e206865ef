#pragma once
// A flat-coloured or sprite rectangle with one alpha.
//
// Alpha fades: crossFadeAlpha tweens the alpha linearly from its current value to the target
// over the duration, in game time (stalls while the time scale is 0) or in real time. Asking
// again, even with the same target, starts over from the current value: a request repeated
// every frame therefore eases out instead of finishing on time. Setting the alpha or the colour
// cancels a fade, and so does disabling the image; a fade asked of an image that is not active
// and enabled does nothing.
#include <string>

#include "engine/core/assets.h"
#include "engine/ui/widget.h"

namespace engine {

struct Time;

class Image final : public Widget {
  COMPONENT_TYPE(Image)

 public:
  enum class Fill { None, Horizontal, Vertical };

  SpriteName sprite;          // empty: a flat colour quad
  bool raycastTarget = true;  // catches touches
  // A glyph drawn in-engine on a disc of the image's colour (icon_shapes.h); empty: none.
  std::string icon;
  // Part of the touch controls: not drawn while the player plays on keyboard and mouse. It
  // still lies where it is and takes fingers, so the game's rules see the same screen.
  bool touchOnly = false;

  const Color& color() const { return color_; }
  void setColor(Color c);  // cancels a fade
  float alpha() const { return color_.a; }
  void setAlpha(float a);  // keeps r, g, b; cancels a fade
  void crossFadeAlpha(float target, float duration, bool ignoreTimeScale);
  bool fading() const { return fade_.active; }

  // 0..1; values outside are clamped. Drawn only with a fill method (left to right or bottom up).
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  Fill fill() const { return fill_; }
  void setFill(Fill method);

  bool hasSprite() const { return !sprite.empty(); }
  void setSprite(std::string name) { sprite.name = std::move(name); }

  // Steps a running fade by the frame's time (the widget system calls this once a frame).
  void advanceFade(const Time& time);

  bool catchesPointer() const override { return raycastTarget; }
  void fields(Fields& f) override;
  void awake() override;
  void onDisable() override { fade_.active = false; }

 private:
  struct Fade {
    bool active = false;
    bool realTime = false;
    float from = 0, to = 0, duration = 0;
    double elapsed = 0;  // a float would fall short of the duration after many frames
  };
  Color color_{1, 1, 1, 1};
  float fillAmount_ = 1.0f;
  std::string fillMethod_ = "None";
  Fill fill_ = Fill::None;
  Fade fade_;
};

}  // namespace engine
