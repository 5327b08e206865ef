// Animation clips in scene-file form: any JSON decodes or ends in FieldError. A decoded clip
// writes back to text that decodes to the same clip (the probe and the inspector rely on it),
// and plays: forwards, cross-faded and backwards, through every event it holds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/clip_codec.h"
#include "engine/anim/clip_player.h"
#include "fuzz/support/fuzz_check.h"

namespace {

using engine::AnimationClip;
using engine::FieldCodec;
using engine::json;

// Clips hold no object references; a path in one is not this codec's to resolve.
class NoReferences final : public engine::FieldContext {
 public:
  void resolveObject(const std::string&, std::function<void(engine::Object*)>) override {}
};

// Equal but for float rounding: quaternion keys are normalised as they are read, and normalising
// an already normalised quaternion may move its last bit.
bool sameClipForm(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    return std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)});
  }
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameClipForm(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !sameClipForm(it.value(), b.at(it.key()))) return false;
    return true;
  }
  return a == b;
}

void play(const AnimationClip& clip) {
  std::vector<AnimationClip> clips{clip};
  engine::ClipPlayer player(clips);
  std::vector<engine::FiredEvent> fired;
  player.play(clip.name);
  for (int i = 0; i < 20; ++i) player.advance(0.05f, fired);
  player.crossFade(clip.name, 0.3f);
  player.setSpeed(clip.name, -3.0f);
  for (int i = 0; i < 20; ++i) player.advance(0.05f, fired);
  player.stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  json j = json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return 0;  // not JSON: the JSON library's business, not the codec's
  NoReferences refs;
  AnimationClip clip;
  try {
    FieldCodec<AnimationClip>::fromJson(j, clip, refs);
  } catch (const engine::FieldError& e) {
    fuzzing::noteRefused(e);
    return 0;  // a refused clip: the scene loader names the file and field
  }

  json written = FieldCodec<AnimationClip>::toJson(clip);
  json reread = json::parse(written.dump(), nullptr, /*allow_exceptions=*/false);
  LH_FUZZ_CHECK(!reread.is_discarded(), "a written clip is not JSON");
  AnimationClip again;
  try {
    FieldCodec<AnimationClip>::fromJson(reread, again, refs);
  } catch (const engine::FieldError& e) {
    std::fprintf(stderr, "%s\nwritten as %s\n", e.what(), written.dump().c_str());
    LH_FUZZ_CHECK(false, "a written clip does not read back");
  }
  json rewritten = FieldCodec<AnimationClip>::toJson(again);
  const bool same = sameClipForm(rewritten, written);
  if (!same) std::fprintf(stderr, "written as %s\nread back as %s\n", written.dump().c_str(), rewritten.dump().c_str());
  LH_FUZZ_CHECK(same, "a written clip reads back different");

  play(clip);
  return 0;
}
