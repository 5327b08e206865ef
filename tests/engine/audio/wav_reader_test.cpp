/*
 * Builds WAV files in memory, hands them to decodeWav and compares the mono samples that come back
 * with values worked out by hand. The helper writes the headers and each test supplies the
 * payload, so layouts can be combined freely, valid or not. Input the decoder cannot use has to
 * throw AudioFileError. The last test goes through SoundLibrary on real files, where the same kind
 * of failure becomes a null clip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "engine/audio/sound_library.h"
#include "engine/audio/wav_reader.h"

using namespace engine;

namespace {

// A WAV file built byte by byte, independently of the reader.
std::vector<std::uint8_t> wavBytes(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                   const std::vector<std::uint8_t>& data, bool withListChunk = false) {
  // The format code is 1 for integer PCM and 3 for float. Nothing is checked here, so impossible
  // combinations come out as asked, which the refusal test relies on.
  std::vector<std::uint8_t> out;
  auto put = [&](const void* p, std::size_t n) {
    auto* b = static_cast<const std::uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i) out.push_back(b[i]);
  };
  // Shifts the low byte out first, whatever the machine's own order: 8000 (0x1F40) becomes 40 1F
  // 00 00.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
  };
  put("RIFF", 4);
  u32(0);  // size, patched below
  put("WAVE", 4);
  if (withListChunk) {  // an odd-sized chunk the reader must skip, padding included
    put("LIST", 4);
    // The size counts the three content bytes but not the padding byte written after them. A
    // reader that moved on by 3 would take the padding for the start of the next tag.
    u32(3);
    put("abc\0", 4);
  }
  put("fmt ", 4);
  u32(16);
  u16(format);
  u16(channels);
  u32(rate);
  // Bytes per second, then bytes per frame: 8000 Hz 16-bit stereo gives 32000 and 4.
  u32(rate * channels * bits / 8);
  u16(static_cast<std::uint16_t>(channels * bits / 8));
  u16(bits);
  put("data", 4);
  u32(static_cast<std::uint32_t>(data.size()));
  put(data.data(), data.size());
  // The RIFF size leaves out its own tag and size field, 8 bytes in all, and is known only once
  // everything else is written.
  std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
  std::memcpy(out.data() + 4, &riff, 4);
  return out;
}

// Low byte first, with negative values in two's complement: -32768 becomes 00 80.
std::vector<std::uint8_t> le16s(std::initializer_list<std::int16_t> values) {
  std::vector<std::uint8_t> out;
  for (std::int16_t v : values) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
  }
  return out;
}

TEST(WavReader, DecodesCommonLayoutsToMono) {
  // 16-bit stereo: the channels are averaged.
  AudioClip stereo = decodeWav(wavBytes(1, 2, 8000, 16, le16s({16384, 0, -32768, -32768, 0, 32767}), true));
  EXPECT_EQ(stereo.sampleRate, 8000);
  ASSERT_EQ(stereo.samples.size(), 3u);
  // The pair 16384 and 0 averages to 8192, and 8192 / 32768 is 0.25. The third pair averages to
  // just under half, hence its tolerance.
  EXPECT_FLOAT_EQ(stereo.samples[0], 0.25f);
  EXPECT_FLOAT_EQ(stereo.samples[1], -1.0f);
  EXPECT_NEAR(stereo.samples[2], 0.5f, 1e-4f);

  // 8-bit is unsigned around 128.
  AudioClip bytes = decodeWav(wavBytes(1, 1, 11025, 8, {128, 255, 0}));
  EXPECT_FLOAT_EQ(bytes.samples[0], 0.0f);
  // (255 - 128) / 128 is 0.992, so the highest byte falls just short of 1, while byte 0 gives
  // exactly -1.
  EXPECT_NEAR(bytes.samples[1], 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(bytes.samples[2], -1.0f);

  // 24-bit, sign-extended.
  AudioClip deep = decodeWav(wavBytes(1, 1, 44100, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}));
  // The bytes 00 00 80 form 0x800000, the lowest 24-bit value; without sign extension it would
  // come out as +1.
  EXPECT_FLOAT_EQ(deep.samples[0], -1.0f);
  EXPECT_FLOAT_EQ(deep.samples[1], 0.5f);

  // 32-bit float.
  float f[2] = {0.125f, -0.75f};
  std::vector<std::uint8_t> raw(sizeof f);
  std::memcpy(raw.data(), f, sizeof f);
  AudioClip floats = decodeWav(wavBytes(3, 1, 22050, 32, raw));
  // Both values are exact in binary and inside the range, so they must come through unchanged.
  EXPECT_EQ(floats.samples, (std::vector<float>{0.125f, -0.75f}));
  EXPECT_NEAR(floats.length(), 2.0f / 22050, 1e-9f);
}

// A NaN or an infinity would reach the mixer and poison every voice mixed with it: the file is
// refused (naming the sample). Loud finite floats are only clipped.
TEST(WavReader, FloatSamplesThatAreNoNumberAreRefusedAndLoudOnesClipped) {
  // The samples are interleaved, so their number has to be a multiple of channels.
  auto floatWav = [](std::vector<float> samples, std::uint16_t channels) {
    std::vector<std::uint8_t> raw(samples.size() * sizeof(float));
    std::memcpy(raw.data(), samples.data(), raw.size());
    return wavBytes(3, channels, 22050, 32, raw);
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<float> samples;
    std::uint16_t channels;
    const char* says;
  };
  // The message counts samples within a channel: in the stereo row the fourth value is sample 1 of
  // channel 1.
  const Case refused[] = {
      {{0.5f, nan}, 1, "sample 1 of channel 0 is NaN"},
      {{inf, 0.5f}, 1, "sample 0 of channel 0 is infinite"},
      {{0.1f, 0.2f, 0.3f, -inf}, 2, "sample 1 of channel 1 is infinite"},
  };
  for (const Case& k : refused) {
    try {
      decodeWav(floatWav(k.samples, k.channels));
      ADD_FAILURE() << "decoded " << k.says;
    } catch (const AudioFileError& e) {
      EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
    }
  }
  AudioClip loud = decodeWav(floatWav({3.0f, -1e30f, 0.25f}, 1));
  // Values beyond full scale land on exactly 1 or -1, however large, and 0.25 is left alone.
  EXPECT_EQ(loud.samples, (std::vector<float>{1.0f, -1.0f, 0.25f}));
}

TEST(WavReader, RefusesWhatItCannotRead) {
  std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
      wavBytes(2, 1, 8000, 4, {0, 0}),   // ADPCM
      wavBytes(1, 0, 8000, 16, {0, 0}),  // no channels
      wavBytes(3, 1, 8000, 16, {0, 0}),  // float must be 32-bit
  };
  for (auto& b : bad) EXPECT_THROW(decodeWav(b), AudioFileError);
}

TEST(WavReader, LibraryPrefersAWavFileOverARecipe) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("lh_wav_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "doors");
  {
    auto wav = wavBytes(1, 1, 8000, 16, le16s({1000, 2000, 3000, 4000}));
    std::ofstream(dir / "doors" / "slam.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), wav.size());
    // The recipe lasts a full second and the WAV holds four samples, so the sample count below
    // tells which of the two was loaded.
    std::ofstream(dir / "doors" / "slam.json") << R"({"layers": [{"duration": 1}]})";
    std::ofstream(dir / "broken.wav") << "not a wav";
  }
  SoundLibrary library(dir);
  auto slam = library.get({"doors/slam"});
  ASSERT_NE(slam, nullptr);
  EXPECT_EQ(slam->samples.size(), 4u);
  EXPECT_EQ(library.get({"doors/slam"}), slam) << "loaded once, then shared";
  // decodeWav throws on such bytes; the library answers with null instead.
  EXPECT_EQ(library.get({"broken"}), nullptr);
  EXPECT_EQ(library.get({"../sounds/doors/slam"}), nullptr) << "names cannot climb out of the folder";
  std::filesystem::remove_all(dir);
}

}  // namespace
