#include "tests/game/interaction/look_rig.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/interaction/pick_up.h"

namespace look_rig {

LookRig::LookRig() {
  seeRay = tw.create("SeeRay");
  dropPoint = tw.create("DropPoint");
  dropPoint->transform().setPosition({0, 0.5f, 30});
  dropPoint->transform().setEulerAngles({0, 45, 0});
  dropPointPlanka = tw.create("DropPointPlanka");
  dropPointPlanka->transform().setPosition({10, 0.5f, 30});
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
  pick->SeeRay = seeRay;
  pick->pickUpButton = pickUpButton;
  pick->mittenRing = mittenRing;
  pick->dropObjectButton = dropButton;
  pick->placeObjectButton = placeButton;
  pick->dropPoint = dropPoint;
  pick->dropPointPlanka = dropPointPlanka;
  pick->plockaUppObject = engine::SoundName{"pickup"};
  pick->plockaUppNyckel = engine::SoundName{"pickup_key"};
  pick->plockaUppCrossbow = engine::SoundName{"pickup_crossbow"};
  pick->pickUpTeddy = engine::SoundName{"pickup_teddy"};
  pick->pickUpGascan = engine::SoundName{"pickup_gascan"};
  for (std::size_t i = 0; i < game::kHeldItems.size(); ++i) {
    pick->items[i].model = hidden(game::kHeldItems[i].model, hand);
    pick->items[i].put = engine::Template{game::templateFieldName(game::kHeldItems[i])};
  }
  for (std::size_t i = 0; i < game::kNameTexts.size(); ++i) pick->nameTexts[i] = hidden(game::kNameTexts[i]);
  for (std::size_t i = 0; i < game::kHintTexts.size(); ++i) pick->hintTexts[i] = hidden(game::kHintTexts[i]);
  hand->setActive(true);
  tw.frames(1);
}

engine::Object* LookRig::ahead(const std::string& name, const std::string& tag, float distance, int layer) {
  engine::Object* o = tw.create(name);
  o->setTag(tag);
  o->setLayer(layer);
  o->transform().setPosition({0, 0, distance + 0.1f});
  o->addComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.2f};
  return o;
}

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
  for (const auto& s : engine::AudioSystem::of(tw.world()).nullBackend()->started()) out.push_back(s.label.clip);
  return out;
}

}  // namespace look_rig
