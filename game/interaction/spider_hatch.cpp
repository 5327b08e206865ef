/*
 * Drops a hatch once and settles what becomes of the spider, by where it is at that moment. The
 * arrow's trigger and the public close operation both end in dropHatch, which reads the spider
 * controller's flags by name and then either switches the whole nest off or moves the spider's
 * home and sets it hunting.
 */
#include "game/interaction/spider_hatch.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "game/common/scene_access.h"

namespace game {

namespace {
constexpr const char* kSpider = "spiderControll";
}

void shootSpiderButton::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() == "arrow") dropHatch(true);
}

void shootSpiderButton::dropHatch(bool byArrow) {
  // One drop only. The flag is set after the biting test below, so a hit refused there can be
  // tried again later.
  if (buttonShot) return;
  const bool inNest = readFlag(*spider, kSpider, "spiderInNest");
  // A spider out and biting him is past being shut out: the hatch stays up.
  if (!inNest && readFlag(*spider, kSpider, "SpiderBitePlayer")) return;
  buttonShot = true;
  componentOn<engine::Animation>(luckaAnim).play("SpiderLuckaClose");
  if (auto* source = luckaAnim->getComponent<engine::AudioSource>()) source->playOneShot(luckaFaller);
  if (inNest) {
    // The spider itself and the shoot button go off too, so nothing of the nest remains active.
    for (auto* off : {&spider, &spiderTrigger1, &spiderTrigger2, &leaveTrigger, &foodPos, &spiderNestpos, &shootbutton})
      (*off)->setActive(false);
    return;
  }
  // The home poses move before huntPlayer is set, so the hunt begins with the new nest and start
  // positions in place.
  spiderNestpos->transform().setPosition(spiderNestposShut->transform().position());
  spiderStartpos->transform().setPosition(spiderStartposShut->transform().position());
  writeField(*spider, kSpider, "huntPlayer", true);
  writeField(*spider, kSpider, "foodTime", false);
  spiderTrigger1->setActive(false);
  spiderTrigger2->setActive(false);
  // Only the arrow's way also takes away the zone that tells the spider he has left.
  if (byArrow) leaveTrigger->setActive(false);
}

void shootSpiderButton::fields(engine::Fields& f) {
  LH_FIELD(f, buttonShot);
  LH_FIELD(f, luckaAnim);
  LH_FIELD(f, spider);
  LH_FIELD(f, spiderTrigger1);
  LH_FIELD(f, spiderTrigger2);
  LH_FIELD(f, leaveTrigger);
  LH_FIELD(f, shootbutton);
  LH_FIELD(f, foodPos);
  LH_FIELD(f, spiderNestpos);
  LH_FIELD(f, spiderStartpos);
  LH_FIELD(f, spiderNestposShut);
  LH_FIELD(f, spiderStartposShut);
  LH_FIELD(f, luckaFaller);
  LH_METHOD(f, closeSpiderlucka);
}

}  // namespace game
