/*
 * Connects sources and listeners to one backend and to the clip library. A source asks for a voice
 * by clip name; the library supplies the samples and the backend returns the id the source keeps.
 * Each late update syncs the live sources, places the listener and only then advances the backend,
 * so the frame's parameters are in force before time moves on. Sources and listeners are held
 * weakly, so registration does not keep them alive.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend> chooseBackend(bool headless) {
  if (!headless)
    if (auto device = openOpenALBackend()) return device;
  return std::make_unique<NullAudioBackend>();
}

// Every sound a component names in its fields, single or in lists.
class SoundFieldCollector final : public Fields {
 public:
  // Matches on the type name the field reports, either the sound kind itself or "list of "
  // followed by it. Entries that are not strings are passed over.
  void visitField(const char*, FieldAccess& access) override {
    const std::string type = access.typeName();
    if (type != SoundAssetKind::kName && type != std::string("list of ") + SoundAssetKind::kName) return;
    json value = access.get();
    if (value.is_string()) names.push_back(value.get<std::string>());
    if (value.is_array())
      for (auto& v : value)
        if (v.is_string()) names.push_back(v.get<std::string>());
  }
  std::vector<std::string> names;
};

}  // namespace

AudioSystem::AudioSystem(World& world, AudioOptions options)
    : AudioSystem(world, options.contentDir, chooseBackend(options.headless)) {}

AudioSystem::AudioSystem(World& world, std::filesystem::path contentDir, std::unique_ptr<AudioBackend> backend)
    : world_(world), library_(contentDir / "sounds"), backend_(std::move(backend)) {
  // backend() dereferences the pointer unchecked, so a null argument is replaced here.
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::of(World& world) {
  auto* s = world.system<AudioSystem>();
  if (!s) throw MissingReference("no audio system installed");
  return *s;
}

// The cast yields nullptr when the backend is of another type.
NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

// A clip the library cannot supply gives 0 before the backend is asked, so no voice is used up. A
// null owner leaves the label's owner empty.
VoiceId AudioSystem::startVoice(const SoundName& clip, const VoiceParams& params, VoiceKind kind, const Object* owner) {
  auto data = library_.get(clip);
  if (!data) return 0;
  VoiceLabel label{clip.name, owner ? owner->path() : std::string(), kind, world_.time().time};
  return backend_->start(data, params, label);
}

void AudioSystem::playClipAtPoint(const SoundName& clip, vec3 position, float volume) {
  VoiceParams p;
  p.gain = std::clamp(volume, 0.0f, 1.0f);
  p.spatialBlend = 1;
  p.position = position;
  startVoice(clip, p, VoiceKind::AtPoint, nullptr);
}

void AudioSystem::setPaused(bool paused) {
  paused_ = paused;
  backend_->setGlobalPause(paused);
}

void AudioSystem::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setListenerVolume(listenerVolume_);
}

void AudioSystem::addSource(AudioSource& source) {
  // shared_from_this needs the source to be owned by a shared_ptr already.
  sources_.push_back(std::static_pointer_cast<AudioSource>(source.shared_from_this()));
}

void AudioSystem::addListener(AudioListener& listener) {
  listeners_.push_back(std::static_pointer_cast<AudioListener>(listener.shared_from_this()));
}

void AudioSystem::lateUpdate(World& world) {
  std::erase_if(sources_, [](const auto& s) { return s.expired(); });
  std::erase_if(listeners_, [](const auto& l) { return l.expired(); });
  for (auto& weak : sources_)
    if (auto s = weak.lock(); s && s->isActiveAndEnabled()) world.guard(s.get(), "audio", [&] { s->syncVoices(); });
  // Registration order decides: the first listener that is alive and enabled wins. When none is,
  // the backend keeps the last position it was given.
  for (auto& weak : listeners_) {
    auto l = weak.lock();
    if (!l || !l->isActiveAndEnabled()) continue;
    backend_->setListener(l->transform().position(), l->transform().rotation());
    break;
  }
  // Unscaled time keeps sounds running at their own rate when game time is slowed or stopped. A
  // voice that ends here is noticed by its source at the next sync.
  backend_->advance(world.time().unscaledDeltaTime);
}

void AudioSystem::sceneLoaded(World& world) {
  SoundFieldCollector collector;
  for (auto& object : world.scene().objects())
    for (auto& c : object->components()) c->fields(collector);
  // The result is dropped on purpose: the library keeps what it loads, and a name listed twice is
  // loaded once.
  for (auto& name : collector.names) library_.get(SoundName{name});
}

void registerAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>();
  registry.add<AudioListener>();
}

}  // namespace engine
