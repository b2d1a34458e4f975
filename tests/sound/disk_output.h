// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "tests/sound/samples.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// What SDL's disk driver plays: 32-bit float stereo frames written to a file
// at the pace a sound card would take them. Set up before SDL's audio opens.
namespace moko::listen {

class DiskOutput {
public:
    explicit DiskOutput(const std::filesystem::path& folder) : file_(folder / "played.raw")
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }

    std::size_t frames() const
    {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file_, error);
        return error ? 0 : static_cast<std::size_t>(bytes / 8);
    }

    // Frames [from, to) as far as they are written.
    Stereo read(std::size_t from, std::size_t to = SIZE_MAX) const
    {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from * 8));
        std::vector<float> samples;
        float pair[2];
        for (std::size_t at = from; at < to && in.read(reinterpret_cast<char*>(pair), sizeof pair); ++at) {
            samples.insert(samples.end(), pair, pair + 2);
        }
        return stereo<float>(samples, 1.0);
    }

    // Where sounds start: the first frame over `threshold` after `quiet`
    // frames without one.
    static std::vector<std::size_t> onsets(const Stereo& s, float threshold = 0.01f, std::size_t quiet = 960)
    {
        std::vector<std::size_t> found;
        std::size_t silent = quiet;
        for (std::size_t i = 0; i < s.frames(); ++i) {
            if (std::abs(s.left[i]) > threshold || std::abs(s.right[i]) > threshold) {
                if (silent >= quiet) found.push_back(i);
                silent = 0;
            } else {
                ++silent;
            }
        }
        return found;
    }

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace moko::listen
