/*
 * Drives three covers through the same steps, with a table of member pointers telling them apart.
 * A public call restores the cover's alpha and starts a sequence that shows it and, after the
 * hold, raises its fading flag; update then does the fading and switches the cover off.
 */
#include "game/pursuer/hurt_screens.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/common/scene_access.h"

namespace game {

// At start, once the scene has handed over the covers.
void playerInBeartrap::start() {
  // Read before any fade has changed it. A cover without an image keeps the default of 1.
  for (Screen& s : screens_)
    if (this->*s.image) s.full = (this->*s.image)->alpha();
}

void playerInBeartrap::playerStuck() { flash(screens_[0]); }
void playerInBeartrap::playerHit() { flash(screens_[1]); }
void playerInBeartrap::playerBiten() { flash(screens_[2]); }

void playerInBeartrap::flash(Screen& screen) {
  startSequence(show(screen));
  (this->*screen.image)->setAlpha(screen.full);
}

// For a strike the cover appears after 0.8 s and starts to fade at 3.8 s; the other two have no
// delay and fade from 3 s.
engine::Sequence playerInBeartrap::show(Screen& screen) {
  if (screen.delay > 0) co_await engine::wait(screen.delay);
  setActive(this->*screen.texture, true);
  co_await engine::wait(kHold);
  this->*screen.fading = true;
}

void playerInBeartrap::update() {
  for (Screen& s : screens_) {
    if (!(this->*s.fading)) continue;
    engine::Image& image = *(this->*s.image);
    // Asked again every frame, so the fade eases out rather than ending on time.
    image.crossFadeAlpha(0, kFade, false);
    // An easing fade creeps towards zero, so below 0.1 counts as gone. The low alpha left behind
    // is why flash sets it back to full.
    if (image.alpha() < kGone) {
      this->*s.fading = false;
      setActive(this->*s.texture, false);
    }
  }
}

void playerInBeartrap::fields(engine::Fields& f) {
  LH_FIELD(f, bloodScreen);
  LH_FIELD(f, bloodScreenHit);
  LH_FIELD(f, bloodScreenBiten);
  LH_FIELD(f, bloodScreenTexture);
  LH_FIELD(f, bloodScreenHitTexture);
  LH_FIELD(f, bloodScreenBitenTexture);
  LH_FIELD(f, bloodON);
  LH_FIELD(f, bloodHitON);
  LH_FIELD(f, bloodBitenON);
  LH_METHOD(f, playerStuck);
  LH_METHOD(f, playerHit);
  LH_METHOD(f, playerBiten);
}

}  // namespace game
