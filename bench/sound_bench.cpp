// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// What sound costs, through SDL's disk driver (a file written at the pace a
// sound card takes its buffers): opening the audio at the first START (time
// and memory: SDL loaded, the sounds rendered, the device opened), and the
// time from the tick that draws an arrow to the first sample of its cue in
// the output, at random moments against the device's buffers.
//
//     build-rel/bench/sound_bench 200
//
// With --server the sound goes through the sound server that SDL finds
// (bench/sound_server.sh starts one of the benchmark's own, a PulseAudio
// null sink), and the cue is heard where the server plays it: recorded back
// from the sink's monitor in 1 ms pieces, each stamped as it arrives.
//
//     bash bench/sound_server.sh build-rel/bench/sound_bench 200 --server
//
// With --busy each arrow (the left one, heard more on the left) comes while
// a wrong key's buzz (centred) plays, started 20 to 150 ms before: the
// device is awake, and the arrow waits for its next buffer. The output's
// figure is then given through the server only.
//
// With --play (and --server) each arrow comes as in play: after its
// attempt's pulses, a tick (50 ms) apart, and followed a reaction time
// (450 ms) later by the right key's sound.
//
//     bash bench/sound_server.sh build-rel/bench/sound_bench 100 --server --play

#include "bench/sound_tap.h"
#include "game/form1.h"
#include "platform/qt/sdl/audio_device.h"
#include "sound/sound_cues.h"
#include "sound/sounds.h"
#include "tests/sound/disk_output.h"
#include "tests/support/recording_surface.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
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
    {}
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

// What the sound server plays, recorded back from its default source (the
// null sink's monitor) through libpulse-simple, loaded at run time. Each
// 1 ms piece is stamped when it arrives; a sample's time is its piece's
// stamp less the frames after it.
class Monitor {
public:
    Monitor()
    {
        void* pulse = dlopen("libpulse-simple.so.0", RTLD_NOW);
        if (!pulse) return;
        new_ = reinterpret_cast<New>(dlsym(pulse, "pa_simple_new"));
        read_ = reinterpret_cast<Read>(dlsym(pulse, "pa_simple_read"));
        latency_ = reinterpret_cast<Latency>(dlsym(pulse, "pa_simple_get_latency"));
        const SampleFormat format{5 /* float32le */, 48000, 2};
        const BufferAttr attr{UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX, piece * 8};
        int error = 0;
        if (new_ && read_ && latency_) {
            stream_ = new_(nullptr, "sound_bench", 2 /* record */, nullptr, "monitor", &format, nullptr, &attr, &error);
        }
        if (stream_) thread_ = std::thread([this] { run(); });
    }
    ~Monitor()
    {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    bool ok() const { return stream_ != nullptr; }
    double captureMs() const
    {
        int error = 0;
        return stream_ ? static_cast<double>(latency_(stream_, &error)) / 1000 : 0;
    }
    // Listens from now on; the time of the first sound heard since.
    void listen(bool sided)
    {
        const std::lock_guard lock(mutex_);
        heard_.reset();
        listening_ = true;
        sided_ = sided;
    }
    std::optional<Clock::time_point> heard()
    {
        const std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    struct SampleFormat {
        int format;
        std::uint32_t rate;
        std::uint8_t channels;
    };
    struct BufferAttr {
        std::uint32_t maxlength, tlength, prebuf, minreq, fragsize;
    };
    using New = void* (*)(const char*, const char*, int, const char*, const char*, const SampleFormat*, const void*,
                          const BufferAttr*, int*);
    using Read = int (*)(void*, void*, std::size_t, int*);
    using Latency = std::uint64_t (*)(void*, int*);
    static constexpr std::uint32_t piece = 48;  // frames: 1 ms

    void run()
    {
        float samples[piece * 2];
        int error = 0;
        while (!done_ && read_(stream_, samples, sizeof samples, &error) == 0) {
            const auto at = Clock::now();
            const std::lock_guard lock(mutex_);
            if (!listening_) continue;
            for (std::uint32_t i = 0; i < piece * 2; i += 2) {
                const bool sounds = sided_ ? std::abs(samples[i] - samples[i + 1]) > 1e-3f
                                           : std::abs(samples[i]) > 1e-4f || std::abs(samples[i + 1]) > 1e-4f;
                if (sounds) {
                    heard_ = at - std::chrono::microseconds((piece - i / 2) * 1000000 / 48000);
                    listening_ = false;
                    break;
                }
            }
        }
    }

    New new_ = nullptr;
    Read read_ = nullptr;
    Latency latency_ = nullptr;
    void* stream_ = nullptr;
    std::atomic<bool> done_ = false;
    std::mutex mutex_;
    bool listening_ = false, sided_ = false;
    std::optional<Clock::time_point> heard_;
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int arrows = argc > 1 ? std::atoi(argv[1]) : 100;
    bool server = false, busy = false, play = false;
    for (int i = 2; i < argc; ++i) {
        server = server || std::string(argv[i]) == "--server";
        play = play || std::string(argv[i]) == "--play";
        busy = busy || std::string(argv[i]) == "--busy";
    }
    char name[] = "/tmp/moko-sound-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(name);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    std::optional<moko::listen::DiskOutput> disk;
    if (!server) disk.emplace(folder);
    std::optional<Monitor> monitor;
    if (server) {
        monitor.emplace();
        if (!monitor->ok()) {
            std::fprintf(stderr, "no sound server to record from\n");
            return 1;
        }
    }

    moko::sound::AudioDevice device(
        [](const std::string& why) { std::fprintf(stderr, "no sound: %s\n", why.c_str()); });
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
    // The server's recording takes a second or so to start delivering.
    if (monitor) std::this_thread::sleep_for(std::chrono::seconds(2));
    moko::bench::tapSound();
    const long before = rssKiB();
    const auto opening = Clock::now();
    form.START_Click();  // the game starts, and the sound is prepared for it
    const auto opened = Clock::now();
    if (!device.isOpen()) return 1;
    std::printf("opening audio at the first START: %.1f ms, +%ld KiB RSS; SDL granted %d frames a buffer\n",
                ms(opened - opening), rssKiB() - before, device.bufferFrames());

    std::optional<Growth> growth;
    if (disk) growth.emplace(*disk);
    std::mt19937 random(7);
    std::vector<double> latencies, fed;
    const auto watchFed = [&] { moko::bench::watchSound(busy); };
    const auto fedSince = [&](Clock::time_point tick) {
        std::optional<Clock::time_point> at;
        while (!(at = moko::bench::soundFed())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fed.push_back(ms(*at - tick));
    };
    const auto tickAfter = [&](Clock::time_point& last, int microseconds) {
        last += std::chrono::microseconds(microseconds);
        std::this_thread::sleep_until(last);
    };
    auto lastTick = Clock::now();
    for (int i = 0; i < arrows; ++i) {
        if (play) {
            // An attempt as played: its pulses a tick apart, the last four
            // ticks before the arrow, whose tick comes at a random moment
            // against the buffers; the right key's sound a reaction after.
            form.count = 0;
            form.shown = 0;
            form.remain = 51;
            while (form.count < 24) {
                tickAfter(lastTick, 50000);
                form.Timer1_Timer();
                surface.takeEvents();
            }
            tickAfter(lastTick, 40000 + static_cast<int>(random() % 20000));
        } else {
            // Past the last cue, at a random moment against the buffers.
            std::this_thread::sleep_for(std::chrono::microseconds(250000 + random() % 20000));
        }
        if (busy) {
            device.play(moko::sound::Cue::Wrong);
            std::this_thread::sleep_for(std::chrono::microseconds(20000 + random() % 130000));
        }
        form.count = 25;  // the next tick draws an arrow, with no pulse before it
        form.shown = 0;
        form.remain = 51;
        surface.queueRandom(busy ? 0.1 : 0.3);  // left, or up
        if (monitor) {
            monitor->listen(busy);
            watchFed();
            const auto tick = Clock::now();
            form.Timer1_Timer();
            surface.takeEvents();
            fedSince(tick);
            std::optional<Clock::time_point> at;
            while (!(at = monitor->heard())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            latencies.push_back(ms(*at - tick));
            if (play) {
                tickAfter(lastTick, 450000);
                device.play(moko::sound::Cue::Right);
                tickAfter(lastTick, 50000);
            }
            continue;
        }
        if (busy) {
            watchFed();
            const auto tick = Clock::now();
            form.Timer1_Timer();
            surface.takeEvents();
            fedSince(tick);
            continue;
        }
        const moko::listen::DiskOutput& out = *disk;
        const std::size_t from = out.frames();
        watchFed();
        const auto tick = Clock::now();
        form.Timer1_Timer();
        surface.takeEvents();
        fedSince(tick);
        std::optional<std::size_t> first;
        while (!first) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto heard = out.read(from);
            for (std::size_t f = 0; f < heard.frames() && !first; ++f) {
                if (heard.left[f] != 0 || heard.right[f] != 0) first = from + f;
            }
        }
        std::optional<Clock::time_point> at;
        while (!(at = growth->reached(*first))) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        latencies.push_back(ms(*at - tick));
    }
    std::ranges::sort(latencies);
    std::ranges::sort(fed);
    const auto quantileOf = [](const std::vector<double>& v, double q) {
        return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    const auto quantile = [&](double q) { return quantileOf(latencies, q); };
    std::printf(
        "tick to the arrow's first sample leaving the game (handed to SDL)%s, %d arrows: median %.2f ms, "
        "p99 %.2f ms, max %.2f ms\n",
        busy ? " while another sound plays" : play ? " after its pulses, as in play" : "", arrows, quantileOf(fed, 0.5), quantileOf(fed, 0.99), fed.back());
    if (latencies.empty()) return 0;
    std::printf("tick to the arrow's first sample %s, %d arrows: median %.1f ms, p90 %.1f ms, p99 %.1f ms, max %.1f ms\n",
                server ? "played by the server, recorded from its monitor" : "in the output", arrows, quantile(0.5),
                quantile(0.9), quantile(0.99), latencies.back());
    if (monitor)
        std::printf("of which the recording's own latency, as the server gives it: %.1f ms\n", monitor->captureMs());
    std::filesystem::remove_all(folder);
    return 0;
}
