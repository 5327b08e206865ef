/*
 * Moves carried items into their places in the scene as trigger callbacks report overlaps. The
 * frame and the table share one pattern: look up a held flag in PickUp by a numbered name, clear
 * it, then swap the hand model for the placed one at the same index. The cradle works in two
 * steps, with its trigger raising fadeDown and update fading the teddy out over later frames
 * before revealing vesslin. The teddy's own component handles contact with the player and puts the
 * teddy back at the reset point when it touches the reset floor.
 */
#include "game/interaction/zone_targets.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_registry.h"
#include "game/common/game_settings.h"
#include "game/common/scene_access.h"
#include "game/interaction/pick_up.h"
#include "game/pursuer/enemy_ai_morga.h"
#include "game/pursuer/sound_effects.h"

namespace game {

namespace {

// Numbered field names ("tb1Ram", "shotgunPart2Table"), made once: field lists keep pointers.
template <std::size_t N>
std::array<std::string, N> numbered(const std::string& before, const std::string& after = "") {
  std::array<std::string, N> names;
  // Names count from 1 while indices count from 0: numbered<3>("shotgunPart", "Table") yields
  // shotgunPart1Table at index 0 and shotgunPart3Table at index 2.
  for (std::size_t i = 0; i < N; ++i) names[i] = before + std::to_string(i + 1) + after;
  return names;
}
}  // namespace

// ---- the picture frame --------------------------------------------------------------------------

void tavelbitTrigger::onTriggerStay(engine::Collider& other) {
  if (!isPlayer(other)) return;
  PickUp& hand = componentOn<PickUp>(checkTavelbitar);
  static const auto pieces = numbered<kPieces>("tb");
  // Both name lists and both object arrays run in step: holding tb2 sets tavelbit2, shows tbRam[1]
  // and hides tbHand[1].
  static const auto dayFlags = numbered<kPieces>("tavelbit");
  for (std::size_t i = 0; i < kPieces; ++i) {
    bool& held = hand.have(pieces[i]);
    if (!held) continue;
    // The callback repeats while he stands here, so clearing the flag through the reference keeps
    // the same piece from being placed again.
    held = false;
    writeField(*checkTavla, "startNewDay", dayFlags[i], true);
    tbRam[i]->setActive(true);
    tbHand[i]->setActive(false);
    dropObjectButton->setActive(false);
    mittenRing->setActive(false);
    componentOn<soundEffects>(soundHolder).tavelbitPlace();
    // One piece per call; another held piece waits for the next callback.
    return;
  }
}

void tavelbitTrigger::fields(engine::Fields& f) {
  static const auto ram = numbered<kPieces>("tb", "Ram");
  static const auto hand = numbered<kPieces>("tb", "Hand");
  LH_FIELD(f, checkTavelbitar);
  LH_FIELD(f, checkTavla);
  for (std::size_t i = 0; i < kPieces; ++i) f(ram[i].c_str(), tbRam[i]);
  for (std::size_t i = 0; i < kPieces; ++i) f(hand[i].c_str(), tbHand[i]);
  LH_FIELD(f, dropObjectButton);
  LH_FIELD(f, mittenRing);
  LH_FIELD(f, soundHolder);
}

// ---- the shotgun table --------------------------------------------------------------------------

void DeliverShotgunParts::onTriggerStay(engine::Collider& other) {
  if (!isPlayer(other)) return;
  PickUp& hand = componentOn<PickUp>(Player);
  static const auto parts = numbered<kParts>("gunDel");
  for (std::size_t i = 0; i < kParts; ++i) {
    bool& held = hand.have(parts[i]);
    if (!held) continue;
    shotgunPartTable[i]->setActive(true);
    shotgunPartHand[i]->setActive(false);
    dropObjectButton->setActive(false);
    held = false;
    // Delivered parts stay recorded here, so they can arrive in any order and over several visits.
    shotgunPart[i] = true;
    auto* source = getComponent<engine::AudioSource>();
    if (!source) throw engine::MissingReference("the shotgun table has no audio source");
    source->playOneShot(placeObjectSound);
  }
  // Checked after the loop, so the part that completes the set is shown and hidden again within
  // the same call.
  if (shotgunPart[0] && shotgunPart[1] && shotgunPart[2]) {
    // The parts make the gun: it lies on the table with a box of shells beside it.
    Shotgun->setActive(true);
    moreAmmo->setActive(true);
    for (auto& part : shotgunPartTable) part->setActive(false);
  }
}

void DeliverShotgunParts::fields(engine::Fields& f) {
  static const auto flags = numbered<kParts>("shotgunPart");
  static const auto table = numbered<kParts>("shotgunPart", "Table");
  static const auto hand = numbered<kParts>("shotgunPart", "Hand");
  LH_FIELD(f, Player);
  for (std::size_t i = 0; i < kParts; ++i) f(flags[i].c_str(), shotgunPart[i]);
  for (std::size_t i = 0; i < kParts; ++i) f(table[i].c_str(), shotgunPartTable[i]);
  for (std::size_t i = 0; i < kParts; ++i) f(hand[i].c_str(), shotgunPartHand[i]);
  LH_FIELD(f, dropObjectButton);
  LH_FIELD(f, Shotgun);
  LH_FIELD(f, moreAmmo);
  LH_FIELD(f, placeObjectSound);
}

// ---- the cradle ---------------------------------------------------------------------------------

void teddyInVagga::awake() { shader1 = engine::findShader(engine::kMobileTransparentVertexColorShader); }

void teddyInVagga::onTriggerEnter(engine::Collider& other) {
  EnemyAIMorga& her = componentOn<EnemyAIMorga>(morga);
  // While the player is caught nothing changes, and the teddy keeps its tag, so a later entry can
  // still count.
  if (her.playerGetCaught || !other.object().compareTag("teddy")) return;
  // Without the tag this teddy no longer passes the check above, so entering again cannot restart
  // the sequence.
  other.object().setTag("Untagged");
  fadeDown = true;
  // The teddy home calls her home too, unless an arrow has put her to sleep.
  if (!her.hitByArrow) {
    // She is moved while inactive, and ends up active even if she was switched off before.
    morga->setActive(false);
    morga->transform().setPosition(MorgaStartPos->transform().position());
    morga->setActive(true);
  }
  writeField(*gameController, "startNewDay", "vesslinAppeard", true);
}

void teddyInVagga::update() {
  if (!fadeDown || componentOn<EnemyAIMorga>(morga).playerGetCaught) return;
  engine::Object* teddy = find("Teddy(Clone)");
  // With no teddy in the scene fadeDown stays raised and the search repeats next frame.
  if (!teddy) return;
  std::vector<engine::MeshRenderer*> renderers;
  teddy->getComponentsInChildren(renderers);
  // Starting at 1 means a teddy without renderers never counts as faded. Otherwise the last
  // renderer in the list decides: from an alpha of 1, at 0.3 per second, it takes about 3.3
  // seconds.
  float alpha = 1;
  for (auto* r : renderers) {
    engine::Material& m = r->material();
    m.setShader(shader1);
    m.color.a -= kFadePerSecond * time().deltaTime;
    alpha = m.color.a;
  }
  if (alpha > 0) return;
  // Reached once per fade; lowering the latch stops the search for a teddy that is about to be
  // destroyed.
  fadeDown = false;
  vesslin->setActive(true);
  destroy(teddy);
  settingsOf(world()).setTeddyInPlace(1);
}

void teddyInVagga::fields(engine::Fields& f) {
  LH_FIELD(f, vesslin);
  LH_OPTIONAL(f, teddyTexture);
  LH_FIELD(f, gameController);
  LH_FIELD(f, morga);
  LH_FIELD(f, fadeDown);
  LH_FIELD(f, MorgaStartPos);
}

// ---- the teddy's way back -----------------------------------------------------------------------

void teddyFalls::start() {
  if (engine::Object* reset = find("ObjectResetPoint")) objectResetPos = reset;
  if (engine::Object* p = find("Player")) player = p;
  // A player missing at this point is tolerated, because the trigger below sets up the same
  // exemption on contact.
  if (player)
    if (auto* c = player->getComponent<engine::Collider>()) ignorePlayer(*c);
}

void teddyFalls::ignorePlayer(engine::Collider& playerCollider) {
  // He walks through the teddy rather than kicking it about.
  if (auto* own = ParentObject->getComponent<engine::Collider>())
    engine::physics(world()).ignoreCollision(*own, playerCollider, true);
}

void teddyFalls::onTriggerEnter(engine::Collider& other) {
  if (other.object().compareTag("Player")) {
    ignorePlayer(other);
  } else if (other.object().compareTag("resetfloor")) {
    // The root moves, not just the object carrying this trigger; its rotation is left as it was.
    ParentObject->transform().setPosition(objectResetPos->transform().position());
  }
}

void teddyFalls::fields(engine::Fields& f) {
  LH_FOUND_AT_START(f, objectResetPos);
  LH_FIELD(f, ParentObject);
  LH_FOUND_AT_START(f, player);
}

}  // namespace game
