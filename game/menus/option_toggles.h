#pragma once
// The option toggles, each bound to one stored key: they show the stored value and store the
// player's change. The fog and extra-lock toggles store nothing while Extreme forces them on,
// so the player's own choice is there again after it.
#include "engine/core/component.h"

namespace engine {
class Toggle;
}

namespace game {

// The fog and the extra lock behave alike; only the key differs.
class ExtremeForcedToggle : public engine::Component {
 public:
  engine::Ref<engine::Toggle> m_Toggle;

  void start() override { follow(); }
  void update() override { follow(); }
  void ToggleValueChanged();
  void fields(engine::Fields& f) override;

 protected:
  virtual const char* key() const = 0;

 private:
  void follow();
};

class FogOnOff final : public ExtremeForcedToggle {
  COMPONENT_TYPE(FogOnOff)

 protected:
  const char* key() const override;
};

class LocksOnOff final : public ExtremeForcedToggle {
  COMPONENT_TYPE(LocksOnOff)

 protected:
  const char* key() const override;
};

class nightmareOnOff final : public engine::Component {
  COMPONENT_TYPE(nightmareOnOff)

 public:
  engine::Ref<engine::Toggle> m_Toggle;

  void start() override;
  void update() override;
  void ToggleValueChanged();
  void fields(engine::Fields& f) override;
};

// Music on is stored as 0. The toggle starts and stops the music at once.
class ClickOnOffMusic final : public engine::Component {
  COMPONENT_TYPE(ClickOnOffMusic)

 public:
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Ref<engine::Object> musicHolder;  // its audio source plays the music

  void start() override;
  void ToggleValueChanged();
  void fields(engine::Fields& f) override;
};

// On the music's own object: plays or stays silent by the stored choice, and switches for
// buttons.
class stopMusik final : public engine::Component {
  COMPONENT_TYPE(stopMusik)

 public:
  bool musicOnOff = true;

  void start() override;
  void turnOn();
  void turnOff();
  void fields(engine::Fields& f) override;
};

}  // namespace game
