// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// What sound costs, through SDL's disk driver (a file written at the pace a
// sound card takes its buffers): opening the audio at the first START (time
// and memory: SDL loaded, the sounds rendered, the device opened), and the
// time from the tick that draws an arrow to the first sample of its cue in
// the output, at random moments against the device's buffers.
//
//     build-rel/bench/sound_bench 200

#include "game/form1.h"
#include "platform/qt/sdl/audio_device.h"
#include "sound/sound_cues.h"
#include "sound/sounds.h"
#include "tests/sound/disk_output.h"
#include "tests/support/recording_surface.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long rssKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

// Notes when the output file grows: when each frame reached the "speakers".
class Growth {
public:
    explicit Growth(const moko::listen::DiskOutput& out)
        : thread_([this, &out] {
              std::size_t last = 0;
              while (!done_) {
                  const std::size_t now = out.frames();
                  if (now != last) {
                      const std::lock_guard lock(mutex_);
                      seen_.emplace_back(Clock::now(), now);
                      last = now;
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(100));
              }
          })
    {
    }
    ~Growth()
    {
        done_ = true;
        thread_.join();
    }
    // When the output first held frame `frame`; none yet: nullopt.
    std::optional<Clock::time_point> reached(std::size_t frame)
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [at, frames] : seen_) {
            if (frames > frame) return at;
        }
        return std::nullopt;
    }

private:
    std::atomic<bool> done_ = false;
    std::mutex mutex_;
    std::vector<std::pair<Clock::time_point, std::size_t>> seen_;
    std::thread thread_;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv)
{
    const int arrows = argc > 1 ? std::atoi(argv[1]) : 100;
    char name[] = "/tmp/moko-sound-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(name);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    const moko::listen::DiskOutput out(folder);

    moko::sound::AudioDevice device([](const std::string& why) { std::fprintf(stderr, "no sound: %s\n", why.c_str()); });
    moko::PhaseFollower phase;
    moko::sound::SoundCues cues(device, phase);
    moko::RecordingSurface surface;
    surface.tell(phase);
    surface.tell(cues);
    moko::Form1 form(surface);
    form.Form_Load();

    {
        const auto rendering = Clock::now();
        const moko::sound::SoundBank bank;
        std::printf("rendering the sounds: %.1f ms, %zu KiB of samples\n", ms(Clock::now() - rendering),
                    bank.bytes() / 1024);
    }
    const long before = rssKiB();
    const auto opening = Clock::now();
    form.START_Click();  // the game starts, and the sound is prepared for it
    const auto opened = Clock::now();
    if (!device.isOpen()) return 1;
    std::printf("opening audio at the first START: %.1f ms, +%ld KiB RSS; SDL granted %d frames a buffer\n",
                ms(opened - opening), rssKiB() - before, device.bufferFrames());

    Growth growth(out);
    std::mt19937 random(7);
    std::vector<double> latencies;
    for (int i = 0; i < arrows; ++i) {
        // Past the last cue, at a random moment against the buffers.
        std::this_thread::sleep_for(std::chrono::microseconds(250000 + random() % 20000));
        form.count = 25;  // the next tick draws an arrow, with no pulse before it
        form.shown = 0;
        form.remain = 51;
        surface.queueRandom(0.3);
        const std::size_t from = out.frames();
        const auto tick = Clock::now();
        form.Timer1_Timer();
        surface.takeEvents();
        std::optional<std::size_t> first;
        while (!first) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto heard = out.read(from);
            for (std::size_t f = 0; f < heard.frames() && !first; ++f) {
                if (heard.left[f] != 0 || heard.right[f] != 0) first = from + f;
            }
        }
        std::optional<Clock::time_point> at;
        while (!(at = growth.reached(*first))) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        latencies.push_back(ms(*at - tick));
    }
    std::ranges::sort(latencies);
    const auto quantile = [&](double q) {
        return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(q * static_cast<double>(latencies.size())))];
    };
    std::printf("tick to the arrow's first sample in the output, %d arrows: median %.1f ms, p99 %.1f ms, max %.1f ms\n",
                arrows, quantile(0.5), quantile(0.99), latencies.back());
    std::filesystem::remove_all(folder);
    return 0;
}
