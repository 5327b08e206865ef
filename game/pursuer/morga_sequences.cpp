// Her timed sequences: the capture, the knock-outs, the bear trap she drops after a fruitless
// search and the delayed tidy-up of fallen furniture.
#include "engine/anim/animation.h"
#include "engine/core/fields.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/furniture_controlls.h"
#include "game/pursuer/morga_tuning.h"
#include "game/pursuer/music_faders.h"
#include "game/pursuer/sound_effects.h"

namespace game {

using namespace morga;
using engine::Sequence;
using E = EnemyAIMorga;

namespace {

constexpr float kStrikeWindUp = 0.6f;
constexpr float kStrikeBlow = 0.3f;
constexpr float kKnockOutDelay = 3;
constexpr float kTrapWait = 10;
constexpr float kTrapStep = 1;
constexpr float kTidyUpDelay = 15;

// The two coffins she pulls him out of: where he is put, the head that goes, the lid that opens.
struct Coffin {
  bool E::*playerInside;
  E::ObjectRef E::*playerPut;
  E::ObjectRef E::*head;
  E::ObjectRef E::*lid;
  float lidOpenDegrees;
};
constexpr Coffin kCoffins[] = {
    {&E::playerHidingInCoffin, &E::PlayerCoffinPos, &E::coffinHead1, &E::coffinLock, -153.846f},
    {&E::playerHidingInCoffinBackyard, &E::PlayerCoffinBYPos, &E::coffinHead2, &E::coffinLockBY, 165.669f},
};

// The "she is gone" texts by difficulty (Practice shows none): after the arrow, sauna or car;
// after the shotgun.
struct GoneTexts {
  E::ObjectRef E::*knockedOut;
  E::ObjectRef E::*shot;
};
constexpr GoneTexts kGoneTexts[] = {
    {&E::morgaGoneNormalText1, &E::morgaGoneNormalShotText},
    {&E::morgaGoneEasyText1, &E::morgaGoneEasyShotText},
    {&E::morgaGoneHardText1, &E::morgaGoneHardShotText},
    {&E::morgaGoneExtremeText1, &E::morgaGoneExtremeShotText},
};

void show(const E::ObjectRef& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

// ---- The capture -------------------------------------------------------------------------------

Sequence EnemyAIMorga::Playercaught() {
  if (struck() || playerInHole) co_return;
  if (playerHidingUnderBed) {  // the look under the bed does the rest
    setAgentSpeed(0);
    co_return;
  }
  // The player's side of the capture (on his object) freezes him, turns his view to her and
  // starts the day end.
  auto takePlayer = [this] {
    if (playerHukaKnapp) playerHukaKnapp->sendMessage("standUp");
    show(playerHukaKnappParent, false);
    writeField(*player, "playerCaught", "startFOV", true);
    writeField(*player, "playerCaught", "morgaTakePlayer", true);
  };

  // Where he is decides what she does before the strike. A hidden player has his object switched
  // off, and with it his side of the capture: she pulls him out in both forms of the capture, or
  // the request would wait on a switched-off object for ever.
  const Coffin* coffin = nullptr;
  for (const Coffin& c : kCoffins)
    if (this->*c.playerInside) {
      coffin = &c;
      break;
    }
  const bool fromCar = !coffin && playerHidingInCar;
  const bool inTheOpen = !coffin && !fromCar;
  if (coffin) {
    if (const ObjectRef& put = this->*coffin->playerPut) player->transform().setPosition(put->transform().position());
    show(Player, true);
    show(this->*coffin->head, false);
    if (const ObjectRef& lid = this->*coffin->lid) lid->transform().setLocalEulerAngles({coffin->lidOpenDegrees, 0, 0});
  } else if (fromCar) {
    if (PlayerCarPos) player->transform().setPosition(PlayerCarPos->transform().position());
    show(Player, true);
    show(carHead, false);
  }

  if (!playerCaughtLastTime) {
    takePlayer();
    if (!moving()) crossFade(kIdle);
    MorgaGonnaSmack = false;
    setAgentSpeed(0);
    co_return;
  }

  if (inTheOpen) {
    playerNearMorga = false;
    MorgaGonnaSmack = false;
  }
  setAgentSpeed(0);

  if (dontHitPlayer) {  // the spider or a trap has him already
    crossFade(kIdle);
    setAgentSpeed(0);
    co_return;
  }
  // The strike.
  crossFade(kHit);
  takePlayer();
  if (auto* music = huntMusic(); music && nightmare()) music->morgaSmackPlayer = music->playerCaught = true;
  soundEffects* sounds = playerSounds ? playerSounds->getComponent<soundEffects>() : nullptr;
  if (fromCar) {
    if (sounds) sounds->CarOut();
    playerStartCar = false;
    show(engineOnSound, false);
    show(engineOffSound, true);
    show(engineStartSound, false);
    morgaStandBesideCar = false;
    show(ObjectHolder, true);
  }
  if (inTheOpen && Spider && Spider->activeInHierarchy()) Spider->sendMessage("morgaCaughtPlayer");
  co_await engine::wait(kStrikeWindUp);
  if (inTheOpen && sounds) sounds->playerGetHit();
  co_await engine::wait(kStrikeBlow);
  if (gameController) gameController->sendMessage("playerHit");  // the hurt screen
  MorgaGonnaSmack = false;
  setAgentSpeed(0);
  if (fromCar) show(engineOffSound, false);
}

// ---- Knock-outs --------------------------------------------------------------------------------

Sequence EnemyAIMorga::morgaHitByArrow() {
  co_await engine::wait(kKnockOutDelay);
  if (gameController) {
    engine::Component* dead = gameController->getComponent("playerDead");
    if (dead && engine::getField(*dead, "endSceneRunning").get<bool>()) co_return;  // the game-over film runs
  }
  knockOut(morgaRagdoll, false);
}

void EnemyAIMorga::morgaHitByCar() { knockOut(morgaRagdoll, false); }
void EnemyAIMorga::morgaHitByGun() { knockOut(morgaForceRagdoll, true); }

void EnemyAIMorga::knockOut(const engine::Template& ragdoll, bool shot) {
  if (!ragdoll.empty()) instantiate(ragdoll, transform().position(), transform().rotation());
  show(morgaDisaper, false);
  const int d = difficulty();
  if (d < 0 || d >= int(std::size(kGoneTexts))) return;  // Practice: no text
  const ObjectRef& text = this->*(shot ? kGoneTexts[d].shot : kGoneTexts[d].knockedOut);
  if (text) writeField(*text, "MorgaGoneText", "textOnOff", true);
}

// ---- The bear trap and the tidy-up -------------------------------------------------------------

Sequence EnemyAIMorga::dropBearTrap() {
  co_await engine::wait(kTrapWait);
  if (morgaIsFollow || morgaInBastu || struck()) co_return;  // something else came up meanwhile
  setAgentSpeed(0);
  droppingBeartrap = true;
  co_await engine::wait(kTrapStep);
  const engine::Template& trap = settingsOf(world()).nightMareOnOff() != 0 ? bearTrapOrganic : bearTrap;
  // A house without trap templates or the drop point gets no trap; she still pauses.
  if (!trap.empty() && bearTrapSP)
    instantiate(trap, bearTrapSP->transform().position(), bearTrapSP->transform().rotation());
  co_await engine::wait(kTrapStep);
  droppingBeartrap = false;
  setAgentSpeed(kPatrolSpeed);
  walkOrIdle();
}

Sequence EnemyAIMorga::cleaning() {
  co_await engine::wait(kTidyUpDelay);
  // Without the game controller's furniture list there is nothing to tidy.
  if (!gameController) co_return;
  if (auto* furniture = gameController->getComponent<furnitureControlls>()) startSequence(furniture->cleanUp());
}

}  // namespace game
