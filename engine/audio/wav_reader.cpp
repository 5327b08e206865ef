/*
 * Decodes a WAV file held in memory into a mono float clip. One walk over the chunks notes where
 * the format and the samples are, and conversion starts only afterwards, so the two chunks may
 * come in either order. The checked Format then fixes the sample width and the decoding, and the
 * channels of each frame are averaged into one sample.
 */
#include "engine/audio/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Assembled byte by byte, so neither the host's byte order nor the alignment of p matters. The
// bytes are widened to unsigned first, because shifting a top byte of 0x80 or more as an int would
// run into the sign bit.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// After readFormat() the tag is PCM or float; the extensible tag has been replaced by the one it
// wraps.
struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
};

// One sample of one channel as -1..1.
float decodeSample(const std::uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    std::uint32_t raw = le32(p);
    float v;
    // Copying the bits reads them as a float without breaking the aliasing rules.
    std::memcpy(&v, &raw, sizeof v);
    return v;  // checked by the caller: NaN and infinity are refused, the rest clamped
  }
  switch (f.bits) {
    case 8:
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;  // 8-bit WAV is unsigned
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(le16(p))) / 32768.0f;
    case 24: {
      // The three bytes go into the top of the word so that the sign lands in bit 31, and the
      // shift back by 8 extends it: FF FF FF becomes 0xFFFFFF00, which is -256, then -1.
      std::int32_t v =
          static_cast<std::int32_t>(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) >>
          8;
      return static_cast<float>(v) / 8388608.0f;
    }
    case 32:
      return static_cast<float>(static_cast<std::int32_t>(le32(p))) / 2147483648.0f;
  }
  return 0;
}

// The caller must make sure that `size` bytes are readable at p; only the minimum sizes are
// checked here.
Format readFormat(const std::uint8_t* p, std::uint32_t size) {
  if (size < 16) throw AudioFileError("fmt chunk too short");
  Format f;
  f.tag = le16(p);
  f.channels = le16(p + 2);
  f.sampleRate = static_cast<int>(le32(p + 4));
  f.bits = le16(p + 14);
  if (f.tag == kFormatExtensible) {
    if (size < 26) throw AudioFileError("extensible fmt chunk too short");
    f.tag = le16(p + 24);  // first two bytes of the sub-format GUID
  }
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    throw AudioFileError("unsupported WAV encoding " + std::to_string(f.tag));
  if (f.tag == kFormatFloat && f.bits != 32) throw AudioFileError("float WAV must be 32-bit");
  if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)
    throw AudioFileError("unsupported sample size " + std::to_string(f.bits));
  if (f.channels < 1) throw AudioFileError("WAV with no channels");
  // Also refuses a rate above 2147483647, which turned negative in the conversion to int.
  if (f.sampleRate < 1) throw AudioFileError("WAV with no sample rate");
  return f;
}

}  // namespace

AudioClip decodeWav(std::span<const std::uint8_t> bytes) {
  const std::uint8_t* data = bytes.data();
  const std::size_t size = bytes.size();
  // The length test comes first so that the comparisons stay within the buffer. The RIFF size at
  // offset 4 is not consulted; the walk goes by the real size.
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    throw AudioFileError("not a RIFF/WAVE file");

  Format format;
  bool haveFormat = false;
  const std::uint8_t* samples = nullptr;
  std::size_t sampleBytes = 0;
  // Requiring a full 8-byte chunk header also keeps the subtraction for `available` from wrapping
  // below zero.
  for (std::size_t at = 12; at + 8 <= size;) {
    std::uint32_t chunkSize = le32(data + at + 4);
    const std::uint8_t* body = data + at + 8;
    std::size_t available = size - (at + 8);
    if (std::memcmp(data + at, "fmt ", 4) == 0) {
      // Unlike sample data, a cut-off format cannot be used in part, and readFormat() relies on
      // the size it is given.
      if (chunkSize > available) throw AudioFileError("fmt chunk runs past the end of the file");
      format = readFormat(body, chunkSize);
      haveFormat = true;
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      samples = body;
      sampleBytes = std::min<std::size_t>(chunkSize, available);  // tolerate a truncated last chunk
    }
    // Unknown chunks are stepped over here too. A chunk of 5 bytes advances 8 + 5 + 1 = 14.
    at += 8 + std::size_t(chunkSize) + (chunkSize & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat) throw AudioFileError("no fmt chunk");
  if (!samples) throw AudioFileError("no data chunk");

  const std::size_t bytesPerSample = static_cast<std::size_t>(format.bits / 8);
  const std::size_t frameBytes = bytesPerSample * static_cast<std::size_t>(format.channels);
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo, 4 bytes a frame, give 2 frames. The
  // divisor is at least 1, as readFormat() refuses zero channels and odd sample sizes. An empty
  // data chunk gives an empty clip.
  const std::size_t frames = sampleBytes / frameBytes;
  AudioClip clip;
  clip.sampleRate = format.sampleRate;
  clip.samples.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (int c = 0; c < format.channels; ++c) {
      float v = decodeSample(samples + i * frameBytes + static_cast<std::size_t>(c) * bytesPerSample, format);
      // A NaN or infinity would poison every mix it reaches; a file holding one is broken, and
      // refusing it says so where silently zeroing would hide it. Finite floats outside -1..1
      // are ordinary loud samples and are clipped like the mixer would.
      if (!std::isfinite(v))
        throw AudioFileError("sample " + std::to_string(i) + " of channel " + std::to_string(c) + " is " +
                             (std::isnan(v) ? "NaN" : "infinite"));
      sum += std::clamp(v, -1.0f, 1.0f);
    }
    // Dividing by the channel count keeps the mix within -1..1: a left of 1 and a right of 0 give
    // 0.5.
    clip.samples[i] = sum / static_cast<float>(format.channels);
  }
  return clip;
}

}  // namespace engine
