// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/audio_device.h"
#include "tests/sound/disk_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace moko::sound {
namespace {

using namespace std::chrono_literals;
using listen::DiskOutput;

bool sdlInMemory()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libSDL2") != std::string::npos;
}

std::size_t threads()
{
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// The test's own data folder, which its ctest entry gives it.
std::filesystem::path folder()
{
    static const std::filesystem::path made = [] {
        const char* own = std::getenv("XDG_DATA_HOME");
        std::filesystem::path path = own ? own : std::filesystem::temp_directory_path() / "moko-sound-test";
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

// One device for the whole run, as in the game: SDL is loaded once.
struct Played {
    DiskOutput out{folder()};
    int failures = 0;
    std::string reason;
    AudioDevice device{[this](const std::string& why) {
        ++failures;
        reason = why;
    }};
};

Played& played()
{
    static Played* one = new Played;  // left for the process's end: SDL's thread reads it
    return *one;
}

// Waits until the output holds `frames` more than now, then gives them.
listen::Stereo listen(std::size_t from, std::size_t frames)
{
    for (int i = 0; i < 400 && played().out.frames() < from + frames; ++i) std::this_thread::sleep_for(5ms);
    return played().out.read(from, from + frames);
}

// Waits until SDL's thread no longer feeds the output: it sleeps until the
// next sound. Gives the frames then held.
std::size_t asleep()
{
    std::size_t last = played().out.frames();
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(40ms);  // four of the disk driver's buffers
        const std::size_t now = played().out.frames();
        if (now == last) return now;
        last = now;
    }
    ADD_FAILURE() << "the output never stops growing";
    return last;
}

// First, before any other test opens the device.
TEST(AudioDevice, NothingIsLoadedUntilTheFirstSoundIsDueThenTheBufferIsSmall)
{
    if (std::getenv("MOKO_SOUND_NO_DEVICE")) GTEST_SKIP() << "the test of a missing device runs on its own";
    AudioDevice& device = played().device;
    device.setVolume(75);
    device.setPaused(false);
    EXPECT_FALSE(sdlInMemory());
    EXPECT_FALSE(device.isOpen());
    device.prepare();
    ASSERT_TRUE(device.isOpen()) << played().reason;
    EXPECT_TRUE(sdlInMemory());
    EXPECT_GT(device.bufferFrames(), 0);
    EXPECT_LE(device.bufferFrames(), AudioDevice::framesAsked);
    std::printf("SDL granted %d frames a buffer\n", device.bufferFrames());
}

TEST(AudioDevice, EachArrowStartsInTheFirstFrameFedWithItsPitchAndSide)
{
    if (std::getenv("MOKO_SOUND_NO_DEVICE")) GTEST_SKIP() << "the test of a missing device runs on its own";
    AudioDevice& device = played().device;
    device.setVolume(100);
    ASSERT_TRUE((device.prepare(), device.isOpen()));
    const std::size_t buffer = static_cast<std::size_t>(device.bufferFrames());
    const SoundBank sounds;
    struct Arrow {
        Cue cue;
        double hz;
        int side;
    };
    for (const Arrow arrow : {Arrow{Cue::ArrowLeft, 523, -1}, Arrow{Cue::ArrowUp, 784, 0},
                              Arrow{Cue::ArrowRight, 659, 1}, Arrow{Cue::ArrowDown, 392, 0}}) {
        SCOPED_TRACE(static_cast<int>(arrow.cue));
        // Nothing sounds: the device is fed nothing, and wakes for the arrow.
        const std::size_t now = asleep();
        device.play(arrow.cue);
        const listen::Stereo heard = listen(now, 48000 / 5);
        const auto onsets = DiskOutput::onsets(heard);
        ASSERT_EQ(onsets.size(), 1u);
        // In the first buffer fed; the disk driver's file may still hold back
        // the silence before it (SDL writes it through stdio's 4 KiB buffer).
        EXPECT_LT(onsets[0], 2 * buffer);
        // Then, the arrow over, a little silence and nothing more.
        const std::size_t after = asleep();
        EXPECT_LE(after - now, sounds[arrow.cue].frames() + 2 * buffer);
        const listen::Stereo cue = heard.part(onsets[0] / listen::rate, onsets[0] / listen::rate + 0.08);
        EXPECT_NEAR(listen::semitones(arrow.hz, listen::pitch(cue)), 0, 0.5);
        const double balance = listen::rms(cue.right) / listen::rms(cue.left);
        EXPECT_EQ(balance < 0.5 ? -1 : balance > 2 ? 1 : 0, arrow.side);
    }
}

TEST(AudioDevice, PausedItIsSilentWithinABufferAndPlaysAgainAfter)
{
    if (std::getenv("MOKO_SOUND_NO_DEVICE")) GTEST_SKIP() << "the test of a missing device runs on its own";
    AudioDevice& device = played().device;
    ASSERT_TRUE((device.prepare(), device.isOpen()));
    const std::size_t buffer = static_cast<std::size_t>(device.bufferFrames());
    device.play(Cue::GameOver);  // over a second long
    std::this_thread::sleep_for(100ms);
    const std::size_t pausedAt = played().out.frames();
    device.setPaused(true);
    device.play(Cue::ArrowUp);  // not heard, then or later
    // Silence within a buffer or two, and soon nothing fed at all.
    const std::size_t after = asleep();
    EXPECT_LE(after - pausedAt, 3 * buffer);
    const listen::Stereo during = played().out.read(pausedAt, after);
    ASSERT_GT(listen::rms(played().out.read(pausedAt - buffer, pausedAt).left), 0.01);  // it was playing
    for (std::size_t i = 2 * buffer; i < during.frames(); ++i) {
        ASSERT_EQ(during.left[i], 0.0f) << i;
        ASSERT_EQ(during.right[i], 0.0f) << i;
    }
    device.setPaused(false);
    const std::size_t now = asleep();
    device.play(Cue::ArrowDown);
    EXPECT_EQ(DiskOutput::onsets(listen(now, 48000 / 5)).size(), 1u);
    EXPECT_EQ(played().failures, 0);
}

TEST(NoDevice, TheGamePlaysOnSilentlyAndSaysWhyOnce)
{
    // The driver to try, one that does not exist or one without its device.
    const char* driver = std::getenv("MOKO_SOUND_NO_DEVICE");
    if (!driver) GTEST_SKIP() << "runs with MOKO_SOUND_NO_DEVICE naming a driver that cannot play";
    AudioDevice& device = played().device;
    setenv("SDL_AUDIODRIVER", driver, 1);
    const std::size_t before = threads();
    device.prepare();
    for (int i = 0; i < cueCount; ++i) device.play(static_cast<Cue>(i));
    device.setPaused(true);
    device.setPaused(false);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(played().failures, 1);
    EXPECT_NE(played().reason, "");
    EXPECT_EQ(threads(), before) << "SDL's audio part left running";
}

}  // namespace
}  // namespace moko::sound
