/*
 * Steps named clips through time and mixes their poses onto an object tree. Playing, fading and
 * stopping only change per-clip states; advance then moves the playing ones on, collects the
 * events passed and leaves a sample time and weight in each state, and apply turns those samples
 * into blended writes through PoseBlend. So apply has to follow advance, and it uses the samples
 * up. States hold a clip's name and look the clip up again at each step, which lets the clip list
 * change in between.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <utility>

#include "engine/anim/clip_time.h"
#include "engine/anim/float_field.h"
#include "engine/anim/keyframe_sampling.h"
#include "engine/anim/pose_blend.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

const AnimationClip* ClipPlayer::findClip(std::string_view name) const {
  for (auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

const ClipPlayer::State* ClipPlayer::findState(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// The result points into states_, so a later call that adds a state can leave it dangling. Callers
// finish with it before asking for another.
ClipPlayer::State* ClipPlayer::stateFor(std::string_view name) {
  if (!findClip(name)) return nullptr;
  for (auto& s : states_)
    if (s.name == name) return &s;
  states_.push_back(State{std::string(name)});
  return &states_.back();
}

void ClipPlayer::start(State& s) {
  s.time = 0;
  s.playing = true;
  s.fresh = true;
}

// Speed is kept, so it outlasts a stop. The sample fields are kept too: a clip that ends during
// advance still gets its last pose written by apply.
void ClipPlayer::halt(State& s) {
  s.playing = false;
  s.time = 0;
  s.weight = 0;
  s.targetWeight = 0;
  s.fadeRate = 0;
  s.fresh = false;
}

void ClipPlayer::play(std::string_view name) {
  State* target = stateFor(name);
  if (!target) return;
  for (auto& s : states_)
    if (&s != target) halt(s);
  if (!target->playing) start(*target);
  // Ends any fade in progress: a clip that was half faded out is back at full weight at once.
  target->weight = target->targetWeight = 1;
  target->fadeRate = 0;
}

void ClipPlayer::crossFade(std::string_view name, float fadeLength) {
  if (fadeLength <= 0) {
    play(name);
    return;
  }
  State* target = stateFor(name);
  if (!target) return;
  // Weight per second for a whole fade between 0 and 1, so a clip at 0.5 when the fade begins is
  // done in half of fadeLength.
  float rate = 1.0f / fadeLength;
  for (auto& s : states_) {
    if (&s == target || !s.playing) continue;
    s.targetWeight = 0;
    s.fadeRate = rate;
  }
  // Only a stopped clip starts at weight 0; one still fading out turns round from the weight it
  // has, without a jump.
  if (!target->playing) {
    start(*target);
    target->weight = 0;
  }
  target->targetWeight = 1;
  target->fadeRate = rate;
}

void ClipPlayer::stop() {
  for (auto& s : states_) halt(s);
}

void ClipPlayer::stop(std::string_view name) {
  for (auto& s : states_)
    if (s.name == name) halt(s);
}

bool ClipPlayer::isPlaying(std::string_view name) const {
  const State* s = findState(name);
  return s && s->playing && findClip(name);
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

float ClipPlayer::speed(std::string_view name) const {
  if (!findClip(name)) return 0;
  const State* s = findState(name);
  return s ? s->speed : 1.0f;
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
  // The state is created here if need be, so a speed set before the first play is remembered.
  if (State* s = stateFor(name)) s->speed = speed;
}

float ClipPlayer::length(std::string_view name) const {
  const AnimationClip* c = findClip(name);
  return c ? c->duration() : 0.0f;
}

float ClipPlayer::time(std::string_view name) const {
  const State* s = findState(name);
  return s && s->playing ? static_cast<float>(s->time) : 0.0f;
}

float ClipPlayer::weight(std::string_view name) const {
  const State* s = findState(name);
  return s && s->playing ? s->weight : 0.0f;
}

void ClipPlayer::advanceState(State& s, const AnimationClip& clip, float dt, std::vector<FiredEvent>& fired) {
  if (s.fadeRate > 0) {
    // Clamped to land exactly on the target, which the equality test below relies on. A fadeLength
    // of 0.5 gives rate 2, so a dt of 0.1 moves the weight by 0.2.
    s.weight = s.targetWeight > s.weight ? std::min(s.targetWeight, s.weight + s.fadeRate * dt)
                                         : std::max(s.targetWeight, s.weight - s.fadeRate * dt);
    if (s.weight == s.targetWeight) s.fadeRate = 0;
    // Fully faded out: returning here means the clip fires no events and adds nothing to the pose
    // in this step.
    if (s.weight <= 0 && s.targetWeight <= 0) {
      halt(s);
      return;
    }
  }
  const float length = clip.duration();
  const double from = s.time;
  const double to = from + static_cast<double>(s.speed) * dt;

  // Events in the order this step passes them.
  std::vector<std::pair<double, const std::string*>> passes;
  for (auto& e : clip.events)
    forEachPass(clip.wrap, length, e.time, from, to, s.fresh, [&](double t) { passes.emplace_back(t, &e.method); });
  // Stable, so events at the same moment keep the clip's own order; running backwards, later
  // moments come first.
  if (to >= from)
    std::stable_sort(passes.begin(), passes.end(), [](auto& a, auto& b) { return a.first < b.first; });
  else
    std::stable_sort(passes.begin(), passes.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& [t, method] : passes) fired.push_back({clip.name, *method});

  s.sampled = true;
  s.sampleTime = clipTimeAt(clip.wrap, length, to);
  s.sampleWeight = s.weight;
  s.fresh = false;
  // A Once clip of duration 1 stepping from 0.9 to 1.1 is sampled at 1 and then halted; landing
  // exactly on 1 does not end it yet.
  if (clipEnded(clip.wrap, length, to)) {
    halt(s);  // the pose of the end it ran out at is still written by this step's apply
  } else {
    s.time = to;
  }
}

void ClipPlayer::advance(float dt, std::vector<FiredEvent>& fired) {
  for (auto& s : states_) {
    s.sampled = false;
    if (!s.playing) continue;
    const AnimationClip* clip = findClip(s.name);
    if (!clip) {
      halt(s);  // the clip list changed under a playing state
      continue;
    }
    advanceState(s, *clip, dt, fired);
  }
}

void ClipPlayer::warnOnce(const Object& root, const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  log::warning("animation on '", root.path(), "': ", message);
}

void ClipPlayer::apply(Object& root) {
  PoseBlend& blend = blend_;
  for (auto& s : states_) {
    if (!s.sampled || s.sampleWeight <= 0) continue;
    s.sampled = false;
    const AnimationClip* clip = findClip(s.name);
    if (!clip) continue;
    const float t = s.sampleTime, w = s.sampleWeight;
    for (auto& track : clip->tracks) {
      Object* target = track.target.empty() ? &root : root.findChild(track.target);
      if (!target) {
        warnOnce(root, "clip '" + clip->name + "' animates '" + track.target + "', which is not below it");
        continue;
      }
      if (!track.position.empty()) blend.addPosition(*target, sampleKeys(track.position, t), w);
      // Angles are mixed as plain numbers before conversion, so keys of 0 and 360 degrees make a
      // full turn, where quaternion keys would stay still.
      if (!track.euler.empty()) blend.addRotation(*target, quatFromEuler(sampleKeys(track.euler, t)), w);
      if (!track.rotation.empty()) blend.addRotation(*target, sampleKeys(track.rotation, t), w);
      if (!track.scale.empty()) blend.addScale(*target, sampleKeys(track.scale, t), w);
    }
    for (auto& prop : clip->properties) {
      Object* target = prop.target.empty() ? &root : root.findChild(prop.target);
      Component* component = target ? target->getComponent(prop.component) : nullptr;
      if (!component) {
        warnOnce(root, "clip '" + clip->name + "' animates " + prop.component + "." + prop.field + " on '" +
                           prop.target + "', which has no such component");
        continue;
      }
      if (prop.keys.empty()) continue;
      // Read only to learn whether the field exists; the value is dropped, and a missing field is
      // warned about and left out of the blend.
      if (!readFloatField(*component, prop.field)) {
        warnOnce(root, "clip '" + clip->name + "' animates " + prop.component + "." + prop.field +
                           ", which is not a float field");
        continue;
      }
      blend.addFloat(*component, prop.field, sampleKeys(prop.keys, t), w);
    }
  }
  blend.write();
}

}  // namespace engine
