#pragma once
// The two music faders the pursuer and the day end switch, each on the object whose audio source
// plays its music: the hunt music of nightmare mode and the teddy music. Every frame the first
// case that matches its flags moves the volume: a capture (or her knock-out) fades the music out
// slowly, her strike quickly; a hunt request fades it in to 0.7, starting playback once; with no
// request it fades out at 0.1 per second. A fade that reaches 0 stops the source, so the next hunt
// starts the music from its beginning.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

class MusicFader : public engine::Component {
 public:
  static constexpr float kLevel = 0.7f;        // where a fade-in rests
  static constexpr float kInRate = 0.2f;       // per second
  static constexpr float kIdleRate = 0.1f;     // the fade-out once no hunt asks for the music
  static constexpr float kCaughtRate = 0.05f;  // the slow fade-out of a capture or a knock-out

  bool playerCaught = false;
  bool startFade = false;
  bool musicOn = false;
  bool startMusic = false;

 protected:
  engine::AudioSource& source() const;
  // Lowers the volume; once at 0 the request is over: startFade cleared, the source stopped.
  // True in the frame it gets there.
  bool fadeOut(float rate);
  void fadeIn();
  void fadeOutIdle();
  void faderFields(engine::Fields& f);
};

class fadeUpDownMorgaHunt final : public MusicFader {
  COMPONENT_TYPE(fadeUpDownMorgaHunt)

 public:
  static constexpr float kStruckRate = 1.05f;  // her strike cuts the music in under a second

  bool morgaSmackPlayer = false;
  bool morgaDead = false;

  void update() override;
  void fields(engine::Fields& f) override;
};

class fadeUpDownTeddyMusic final : public MusicFader {
  COMPONENT_TYPE(fadeUpDownTeddyMusic)

 public:
  void update() override;
  void fields(engine::Fields& f) override;
};

}  // namespace game
