/*
 * Waits out the duration for the target's current state, then flips it, repeatedly.
 */
#include "engine/core/timed_toggle.h"

namespace engine {

Sequence TimedToggle::run() {
  for (;;) {
    co_await wait(target->activeSelf() ? onSeconds : offSeconds);
    target->setActive(!target->activeSelf());
    ++toggles;
  }
}

}  // namespace engine
