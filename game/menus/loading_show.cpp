#include "game/menus/loading_show.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace game {

using engine::wait;

void LoadingShow::awake() {
  // A copy that a later visit to its scene brings replaces this one (the engine keeps the newest),
  // and it starts with the scene it was loaded in, so arriving there shows nothing.
  object().setPersistent(true);
  nowLevel = scene().name();
}

void LoadingShow::update() {
  const std::string& active = scene().name();
  // "Main" is left out both ways: arriving there shows nothing and leaves nowLevel as it was.
  if (active == nowLevel || active == "Main") return;
  nowLevel = active;
  ActivateAndHideWithProgress();
}

void LoadingShow::ActivateAndHideWithProgress() { startSequence(overlay()); }

engine::Sequence LoadingShow::overlay() {
  objectToActivate->setActive(true);
  if (!randomSprites.empty()) {
    const int pick = random().range(0, static_cast<int>(randomSprites.size()) - 1);
    imageToReplace->setSprite(randomSprites[static_cast<std::size_t>(pick)].name);
  }
  // Whole steps, so the bar takes its 25 steps whatever the rounding of 0.04.
  for (int step = 0; step * kStep <= 1.0f + 1e-4f; ++step) {
    progressBar->setValue(static_cast<float>(step) * kStep);
    co_await wait(kStepSeconds);
  }
  co_await wait(kHoldSeconds);
  objectToActivate->setActive(false);
  progressBar->setValue(0);
}

void LoadingShow::fields(engine::Fields& f) {
  LH_FIELD(f, objectToActivate);
  LH_FIELD(f, progressBar);
  LH_FIELD(f, imageToReplace);
  LH_FIELD(f, randomSprites);
  LH_FIELD(f, nowLevel);
  LH_METHOD(f, ActivateAndHideWithProgress);
}

}  // namespace game
