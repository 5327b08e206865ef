/*
 * Builds a world around one PickUp component and gives tests short ways to place things before it
 * and read what it did. The constructor creates the objects PickUp refers to, wires them by field
 * name while the hand is inactive, then activates the hand and runs a frame so the look loop
 * starts with its references set. After that a test lays an item with ahead, runs some passes and
 * inspects the objects through the lookup helpers. These helpers read PickUp's own arrays, so they
 * return the same objects the loop switches on and off.
 */
#include "tests/game/interaction/look_rig.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/interaction/pick_up.h"
#include "tests/support/wire.h"

namespace look_rig {

LookRig::LookRig() {
  seeRay = tw.create("SeeRay");
  dropPoint = tw.create("DropPoint");
  // The drop points lie well away from the view ray along +z and have distinct positions; the turn
  // of 45 degrees lets a test tell whether a dropped item took the point's rotation.
  dropPoint->transform().setPosition({0, 0.5f, 30});
  dropPoint->transform().setEulerAngles({0, 45, 0});
  dropPointPlanka = tw.create("DropPointPlanka");
  dropPointPlanka->transform().setPosition({10, 0.5f, 30});
  // Things the loop is expected to show start switched off, so an active one later means that
  // something switched it on.
  auto hidden = [&](const std::string& name, engine::Object* parent = nullptr) {
    engine::Object* o = tw.create(name, parent);
    o->setActive(false);
    return o;
  };
  pickUpButton = hidden("PickUpButton");
  mittenRing = hidden("MittenRing");
  dropButton = hidden("DropButton");
  placeButton = hidden("PlacePlankButton");

  hand = tw.create("HandHolder");
  hand->setActive(false);  // filled in before PickUp starts
  hand->addComponent<engine::AudioSource>();
  pick = hand->addComponent<game::PickUp>();
  // The references by the names the house scene gives them; every hand model, label and hint
  // sits on an object of its field's name.
  std::vector<testing_support::Link> links{{"SeeRay", "SeeRay"},
                                           {"pickUpButton", "PickUpButton"},
                                           {"mittenRing", "MittenRing"},
                                           {"dropObjectButton", "DropButton"},
                                           {"placeObjectButton", "PlacePlankButton"},
                                           {"dropPoint", "DropPoint"},
                                           {"dropPointPlanka", "DropPointPlanka"}};
  for (const game::HeldItemKind& kind : game::kHeldItems) {
    hidden(kind.model, hand);
    // Hand models are children of the hand, so their link is a path from it; buttons, labels and
    // hints sit at the top level and are linked by bare name.
    links.push_back({kind.model, std::string("HandHolder/") + kind.model});
  }
  for (const char* text : game::kNameTexts) {
    hidden(text);
    links.push_back({text, text});
  }
  for (const char* hint : game::kHintTexts) {
    hidden(hint);
    links.push_back({hint, hint});
  }
  testing_support::wire(*pick, links);
  pick->plockaUppObject = engine::SoundName{"pickup"};
  pick->plockaUppNyckel = engine::SoundName{"pickup_key"};
  pick->plockaUppCrossbow = engine::SoundName{"pickup_crossbow"};
  pick->pickUpTeddy = engine::SoundName{"pickup_teddy"};
  pick->pickUpGascan = engine::SoundName{"pickup_gascan"};
  // Each item gets a template named after its own field, so a dropped clone's name tells which
  // item it came from.
  for (std::size_t i = 0; i < game::kHeldItems.size(); ++i)
    pick->items[i].put = engine::Template{game::templateFieldName(game::kHeldItems[i])};
  hand->setActive(true);
  tw.frames(1);
}

engine::Object* LookRig::ahead(const std::string& name, const std::string& tag, float distance, int layer) {
  engine::Object* o = tw.create(name);
  o->setTag(tag);
  o->setLayer(layer);
  // The box is 0.2 deep and centred on its position, so the centre goes 0.1 behind the wanted near
  // face: for distance 2 the centre is at 2.1 and the face at 2.0.
  o->transform().setPosition({0, 0, distance + 0.1f});
  o->addComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.2f};
  return o;
}

// This and the two lookups below take only names found in their tables: the index is used without
// a check for an unknown name.
engine::Object* LookRig::nameText(const char* name) { return pick->nameTexts[*game::nameTextIndex(name)].get(); }
engine::Object* LookRig::hintText(const char* name) { return pick->hintTexts[*game::hintTextIndex(name)].get(); }
engine::Object* LookRig::model(const char* m) { return pick->items[*game::heldItemIndex(m)].model.get(); }

bool LookRig::anyNameTextShown() {
  for (const auto& t : pick->nameTexts)
    if (t->activeSelf()) return true;
  return false;
}

std::vector<std::string> LookRig::clipsStarted() {
  std::vector<std::string> out;
  // Reads the log of the null audio backend, so the world must be running on that backend. The log
  // isn't cleared here, and a clip started twice is listed twice.
  for (const auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) out.push_back(s.label.clip);
  return out;
}

}  // namespace look_rig
