#pragma once
// Sound switches for scene events and buttons; no component of the game calls them. PlayMusic
// starts its source at creation and nudges its volume per call; StopAllSound pauses and resumes
// all of the game's sound output.
#include "engine/core/component.h"

namespace game {

class PlayMusic final : public engine::Component {
  COMPONENT_TYPE(PlayMusic)

 public:
  static constexpr float kRate = 0.2f;  // volume per second of the frame a call comes in

  void start() override;
  void fadeUp();
  void fadeDown();
  void stopAudio();
  void fields(engine::Fields& f) override;
};

class StopAllSound final : public engine::Component {
  COMPONENT_TYPE(StopAllSound)

 public:
  void stopSounds();
  void startSounds();
  void fields(engine::Fields& f) override;
};

}  // namespace game
