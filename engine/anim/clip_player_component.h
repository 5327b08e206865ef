#pragma once
// What Animation and Animator share: a list of clips, a ClipPlayer over it, and a place in the
// AnimationSystem, which advances and samples every live one after the frame's updates.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"

namespace engine {

class ClipPlayerComponent : public Component {
 public:
  static constexpr float kDefaultFadeLength = 0.3f;

  void awake() override;

  void play(std::string_view name);
  void crossFade(std::string_view name, float fadeLength = kDefaultFadeLength);
  void stop() { player_.stop(); }
  void stop(std::string_view name) { player_.stop(name); }
  bool isPlaying(std::string_view name) const { return player_.isPlaying(name); }
  bool isPlaying() const { return player_.isPlaying(); }
  bool has(std::string_view name) const { return player_.has(name); }
  float speed(std::string_view name) const { return player_.speed(name); }
  void setSpeed(std::string_view name, float speed) { player_.setSpeed(name, speed); }
  float length(std::string_view name) const { return player_.length(name); }
  float time(std::string_view name) const { return player_.time(name); }
  float weight(std::string_view name) const { return player_.weight(name); }
  // The clip most recently played or cross-faded to (empty before any).
  const std::string& lastPlayed() const { return lastPlayed_; }

  const std::vector<AnimationClip>& clips() const { return clips_; }
  std::vector<AnimationClip>& clips() { return clips_; }

  // One frame: advance by dt, write the pose, then call the events' methods on this object.
  void tick(float dt);

 protected:
  std::vector<AnimationClip> clips_;
  std::string lastPlayed_;

 private:
  ClipPlayer player_{clips_};
  std::vector<FiredEvent> fired_;
  std::vector<std::string> unheard_;  // event methods nothing answered, warned about once
};

}  // namespace engine
