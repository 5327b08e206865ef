/*
 * Plays voices on a fixed pool of OpenAL sources. Starting a voice takes a free slot, or the
 * oldest non-looping one, attaches the clip's cached buffer and gives the slot a fresh id; later
 * calls find the slot by that id. A voice can be held by its owner or by the global pause, and the
 * two are tracked apart so that lifting one does not undo the other. Advance returns the slots of
 * finished voices to the pool.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {

// Enough for every door, step and drone the house plays at once; past it the oldest one-off
// sound gives up its place.
constexpr int kSourceCount = 32;

// OpenAL is right-handed with -z ahead; the game's z points ahead.
ALfloat alZ(float z) { return -z; }

class OpenALBackend final : public AudioBackend {
 public:
  OpenALBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    // Full gain up to the reference distance, then falling with distance: with a reference of 1
    // and the default rolloff, a listener 4 away hears 1 / (1 + 3) = 0.25. Beyond the maximum
    // distance it falls no further.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (int i = 0; i < kSourceCount; ++i) {
      ALuint source = 0;
      alGenSources(1, &source);
      if (alGetError() != AL_NO_ERROR) break;  // the device gave fewer: use what there is
      slots_.push_back({source});
    }
  }

  ~OpenALBackend() override {
    // Order matters: OpenAL will not delete a buffer that is still attached to a source, and both
    // kinds need the context, which goes before its device.
    for (auto& s : slots_) {
      alSourceStop(s.source);
      alSourcei(s.source, AL_BUFFER, 0);
      alDeleteSources(1, &s.source);
    }
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* name() const override { return "openal"; }

  VoiceId start(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params, const VoiceLabel&) override {
    if (!clip) return 0;
    Slot* slot = freeSlot();
    if (!slot) return 0;
    ALuint buffer = bufferFor(clip);
    alSourceStop(slot->source);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffer));
    applyParams(slot->source, params);
    slot->voice = nextId_++;
    slot->loop = params.loop;
    slot->userPaused = false;
    slot->startOrder = ++order_;
    // A voice started during the global pause is set up but not played; the hold mark makes
    // setGlobalPause start it later.
    slot->heldByGlobalPause = globalPause_;
    if (!globalPause_) alSourcePlay(slot->source);
    return slot->voice;
  }

  void update(VoiceId voice, const VoiceParams& params) override {
    if (Slot* s = slotOf(voice)) {
      applyParams(s->source, params);
      s->loop = params.loop;
    }
  }

  void stop(VoiceId voice) override {
    if (Slot* s = slotOf(voice)) release(*s);
  }

  void setPaused(VoiceId voice, bool paused) override {
    Slot* s = slotOf(voice);
    // Playing a source that already plays restarts it from the beginning, so a repeated unpause
    // must not get past here.
    if (!s || s->userPaused == paused) return;
    s->userPaused = paused;
    if (paused) {
      // Clears the hold so that lifting the global pause does not resume a voice its owner has
      // paused.
      s->heldByGlobalPause = false;
      alSourcePause(s->source);
    } else if (globalPause_) {
      s->heldByGlobalPause = true;
    } else {
      alSourcePlay(s->source);
    }
  }

  bool isPlaying(VoiceId voice) const override {
    const Slot* s = slotOf(voice);
    if (!s || s->userPaused) return false;
    // A held voice counts as playing although its source is paused or not yet started.
    return s->heldByGlobalPause || state(*s) == AL_PLAYING;
  }

  float playbackTime(VoiceId voice) const override {
    const Slot* s = slotOf(voice);
    if (!s) return 0;
    ALfloat seconds = 0;
    alGetSourcef(s->source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }

  void setListener(vec3 position, quat rotation) override {
    vec3 f = rotation * kForward, u = rotation * kUp;
    // Both vectors get the same z flip as positions: a facing of (0, 0, 1) becomes (0, 0, -1).
    // OpenAL takes forward first, then up.
    ALfloat orientation[6] = {f.x, f.y, alZ(f.z), u.x, u.y, alZ(u.z)};
    alListener3f(AL_POSITION, position.x, position.y, alZ(position.z));
    alListenerfv(AL_ORIENTATION, orientation);
  }

  void setListenerVolume(float volume) override { alListenerf(AL_GAIN, volume); }

  void setGlobalPause(bool paused) override {
    if (paused == globalPause_) return;
    globalPause_ = paused;
    for (auto& s : slots_) {
      if (!s.voice || s.userPaused) continue;
      // Only voices really playing are marked. One that has already finished would otherwise be
      // replayed from its start when the pause lifts.
      if (paused && state(s) == AL_PLAYING) {
        alSourcePause(s.source);
        s.heldByGlobalPause = true;
      } else if (!paused && s.heldByGlobalPause) {
        alSourcePlay(s.source);
        s.heldByGlobalPause = false;
      }
    }
  }

  void advance(float) override {
    // The device plays on its own clock; here finished voices give their sources back.
    for (auto& s : slots_)
      if (s.voice && !s.userPaused && !s.heldByGlobalPause && state(s) == AL_STOPPED) release(s);
  }

 private:
  struct Slot {
    ALuint source = 0;
    VoiceId voice = 0;
    bool loop = false;
    bool userPaused = false;
    bool heldByGlobalPause = false;
    std::uint64_t startOrder = 0;
  };
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // keeps the key's address valid
    ALuint buffer = 0;
  };

  static ALint state(const Slot& s) {
    ALint st = AL_STOPPED;
    alGetSourcei(s.source, AL_SOURCE_STATE, &st);
    return st;
  }

  Slot* slotOf(VoiceId voice) {
    // Free slots carry voice 0, so a search for 0 would match one of them.
    if (!voice) return nullptr;
    for (auto& s : slots_)
      if (s.voice == voice) return &s;
    return nullptr;
  }
  const Slot* slotOf(VoiceId voice) const { return const_cast<OpenALBackend*>(this)->slotOf(voice); }

  // With no slot free, the non-looping voice with the lowest start order is cut off: among a loop
  // at 4 and one-offs at 7 and 9, the 7 goes. Looping voices are never evicted, so the result is
  // null when all slots loop.
  Slot* freeSlot() {
    for (auto& s : slots_)
      if (!s.voice) return &s;
    Slot* oldest = nullptr;
    for (auto& s : slots_)
      if (!s.loop && (!oldest || s.startOrder < oldest->startOrder)) oldest = &s;
    if (oldest) release(*oldest);
    return oldest;
  }

  void release(Slot& s) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    s.voice = 0;
    s.userPaused = s.heldByGlobalPause = false;
  }

  // Each clip is converted once and its buffer kept until the backend is destroyed. The key is the
  // clip's address, so the entry shares ownership: a freed address could be reused by another
  // clip, which would then get the wrong sound.
  ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.buffer;
    // At least one silent sample, so an empty clip still yields a buffer with data.
    std::vector<ALshort> pcm(std::max<std::size_t>(clip->samples.size(), 1), 0);
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
      pcm[i] = static_cast<ALshort>(std::lround(std::clamp(clip->samples[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                 clip->sampleRate);
    buffers_[clip.get()] = {clip, buffer};
    return buffer;
  }

  static void applyParams(ALuint source, const VoiceParams& p) {
    alSourcef(source, AL_GAIN, p.gain);
    alSourcef(source, AL_PITCH, std::max(p.pitch, 0.01f));  // OpenAL refuses a pitch of 0
    alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    // OpenAL has no partial blend: a mostly-positioned sound is positioned.
    bool positioned = p.spatialBlend >= 0.5f;
    // A flat sound sits at the origin relative to the listener, so it moves with the ears and
    // neither distance nor direction changes it.
    alSourcei(source, AL_SOURCE_RELATIVE, positioned ? AL_FALSE : AL_TRUE);
    if (positioned)
      alSource3f(source, AL_POSITION, p.position.x, p.position.y, alZ(p.position.z));
    else
      alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(p.minDistance, 0.01f));
    // The maximum never drops below the minimum: 600 and 500 give a maximum of 600.
    alSourcef(source, AL_MAX_DISTANCE, std::max(p.maxDistance, p.minDistance));
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Slot> slots_;
  std::map<const AudioClip*, Buffer> buffers_;
  // Ids are not reused, so an old id finds nothing once its slot has passed to another voice.
  VoiceId nextId_ = 1;
  std::uint64_t order_ = 0;
  bool globalPause_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> openOpenALBackend() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log::warning("no sound device; playing silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    // Each failure path undoes what was opened so far; on success the backend takes over both
    // device and context and closes them in its destructor.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    log::warning("the sound device would not start; playing silently");
    return nullptr;
  }
  return std::make_unique<OpenALBackend>(device, context);
}

}  // namespace engine
