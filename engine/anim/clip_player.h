#pragma once
// Plays named clips with the legacy rules the game is written against:
// - play(name) keeps a clip that is already playing where it is (no rewind) and stops every
//   other clip; a finished or fresh clip starts from time 0.
// - crossFade(name, length) fades the clip in and every other clip out over `length` seconds;
//   the faded-out clips stop.
// - speed is kept per clip until changed, also while it is stopped; a negative speed plays
//   backwards, so a fresh play at a large negative speed shows the first frame and stops.
// - a name with no clip changes nothing, and isPlaying(name) is false for it.
// Transforms are written as LOCAL poses, each channel the weight-normalised mix of the clips
// that animate it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/pose_blend.h"

namespace engine {

class Object;

struct FiredEvent {
  std::string clip;
  std::string method;
};

class ClipPlayer {
 public:
  explicit ClipPlayer(const std::vector<AnimationClip>& clips) : clips_(clips) {}

  bool has(std::string_view name) const { return findClip(name) != nullptr; }
  void play(std::string_view name);
  void crossFade(std::string_view name, float fadeLength);
  void stop();
  void stop(std::string_view name);
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;
  // 0 for a name with no clip.
  float speed(std::string_view name) const;
  void setSpeed(std::string_view name, float speed);
  float length(std::string_view name) const;
  // Seconds played (unwrapped: a looping clip keeps counting) and blend weight; 0 when stopped.
  float time(std::string_view name) const;
  float weight(std::string_view name) const;

  // Moves every playing clip on by dt seconds and lists the events passed, in order.
  void advance(float dt, std::vector<FiredEvent>& fired);
  // Writes the pose of the last advance onto `root` and the descendants the tracks name.
  void apply(Object& root);

 private:
  struct State {
    std::string name;
    double time = 0;
    float speed = 1;
    float weight = 0;
    float targetWeight = 0;
    float fadeRate = 0;  // weight per second towards targetWeight; 0 = already there
    bool playing = false;
    bool fresh = false;    // not advanced since it started: an event at its start still fires
    bool sampled = false;  // contributes to the next apply
    float sampleTime = 0;
    float sampleWeight = 0;
  };

  const AnimationClip* findClip(std::string_view name) const;
  const State* findState(std::string_view name) const;
  // The state of a clip, created on first use; nullptr when the clip does not exist.
  State* stateFor(std::string_view name);
  static void start(State& s);
  static void halt(State& s);
  void advanceState(State& s, const AnimationClip& clip, float dt, std::vector<FiredEvent>& fired);
  void warnOnce(const Object& root, const std::string& message);

  const std::vector<AnimationClip>& clips_;
  std::vector<State> states_;
  std::vector<std::string> warned_;
  PoseBlend blend_;  // kept between frames for its storage
};

}  // namespace engine
