#pragma once
// The return to the menu at the end of a run, on the game controller. toMainMenu() covers the
// house (black screen up, options and pursuer away); readyToMainMenu() tells the host the menu
// is coming and loads it. A host that shows something in between would call the second itself;
// this game has none, so toMainMenu() goes straight on to it.
#include "engine/core/component.h"

namespace game {

class FetchAds final : public engine::Component {
  COMPONENT_TYPE(FetchAds)

 public:
  engine::Ref<engine::Object> blackScreen;
  engine::Ref<engine::Object> optionMenu;
  engine::Ref<engine::Object> morga;  // the pursuer

  void toMainMenu();
  void readyToMainMenu();

  void fields(engine::Fields& f) override;
};

}  // namespace game
