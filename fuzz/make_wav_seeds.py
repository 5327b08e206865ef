#!/usr/bin/env python3
"""Writes the WAV seeds of fuzz/corpus/wav_reader: one short tone in each layout the reader
takes (8/16/24/32-bit PCM, 32-bit float, the extensible header, stereo, an extra chunk), so the
fuzzer starts from every branch of the header parsing. Run from the repository root."""
import math
import pathlib
import struct

OUT = pathlib.Path("fuzz/corpus/wav_reader")
RATE = 8000
TONE = [math.sin(2 * math.pi * 440 * i / RATE) * 0.8 for i in range(24)]

PCM, FLOAT, EXTENSIBLE = 1, 3, 0xFFFE
KSDATAFORMAT_PCM = bytes.fromhex("0100000000001000800000aa00389b71")


def sample_bytes(value, bits, fmt):
    if fmt == FLOAT:
        return struct.pack("<f", value)
    if bits == 8:
        return bytes([int(round(value * 127)) + 128])
    scaled = int(round(value * (2 ** (bits - 1) - 1)))
    return scaled.to_bytes(bits // 8, "little", signed=True)


def wav(bits, fmt=PCM, channels=1, extensible=False, extra_chunk=False):
    frame = b"".join(sample_bytes(v, bits, fmt) for v in TONE for _ in range(channels))
    align = channels * bits // 8
    header = struct.pack("<HHIIHH", EXTENSIBLE if extensible else fmt, channels, RATE, RATE * align, align, bits)
    if extensible:
        header += struct.pack("<HHI", 22, bits, (1 << channels) - 1) + KSDATAFORMAT_PCM
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(header)) + header
    if extra_chunk:  # odd size: the reader must skip the pad byte
        body += b"LIST" + struct.pack("<I", 3) + b"abc\0"
    body += b"data" + struct.pack("<I", len(frame)) + frame
    return b"RIFF" + struct.pack("<I", len(body)) + body


SEEDS = {
    "pcm8_mono.wav": wav(8),
    "pcm16_stereo_list_chunk.wav": wav(16, channels=2, extra_chunk=True),
    "pcm24_mono.wav": wav(24),
    "pcm32_mono.wav": wav(32),
    "float32_mono.wav": wav(32, fmt=FLOAT),
    "pcm16_extensible_stereo.wav": wav(16, channels=2, extensible=True),
}

OUT.mkdir(parents=True, exist_ok=True)
for name, data in SEEDS.items():
    (OUT / name).write_bytes(data)
