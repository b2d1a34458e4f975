// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
// Writes every sound of the game to one WAV file, in the order of the
// sounds' list, with a short silence after each: for listening, and for
// looking at them (sox FILE -n spectrogram).
#include "sound/sounds.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace {

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.wav\n", argv[0]);
        return 2;
    }
    using namespace moko::sound;
    const SoundBank bank;
    std::vector<std::int16_t> all;
    for (int i = 0; i < cueCount; ++i) {
        const Sound& sound = bank[static_cast<Cue>(i)];
        all.insert(all.end(), sound.samples.begin(), sound.samples.end());
        all.resize(all.size() + sampleRate / 4 * 2);
    }
    std::ofstream out(argv[1], std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(all.size() * 2);
    out << "RIFF";
    put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);  // stereo
    put(out, sampleRate, 4);
    put(out, sampleRate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out << "data";
    put(out, bytes, 4);
    for (const std::int16_t sample : all) put(out, static_cast<std::uint16_t>(sample), 2);
    return out ? 0 : 1;
}
