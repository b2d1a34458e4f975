// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "sound/sound_cues.h"

#include <charconv>
#include <optional>

namespace moko::sound {

namespace {

constexpr int beatFrom = 10;  // seconds left

std::optional<int> arrowDirection(Element picture)
{
    switch (picture) {
    case Element::ya0: return 0;
    case Element::ya1: return 1;
    case Element::ya2: return 2;
    case Element::ya3: return 3;
    default: return std::nullopt;
    }
}

bool circle(Element picture) { return picture == Element::maru0 || picture == Element::maru1; }

// The label reads "残り" and the whole seconds left, after a space.
std::optional<int> secondsShown(std::string_view caption)
{
    constexpr std::string_view left = "残り";
    if (!caption.starts_with(left)) return std::nullopt;
    caption.remove_prefix(left.size());
    while (caption.starts_with(' ')) caption.remove_prefix(1);
    int seconds = 0;
    const auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), seconds);
    if (error != std::errc{} || end != caption.data() + caption.size()) return std::nullopt;
    return seconds;
}

}  // namespace

void SoundCues::play(Cue cue)
{
    if (running_) player_.play(cue);
}

void SoundCues::startClicked() { player_.prepare(); }

void SoundCues::timerPeriodSet(int milliseconds) { running_ = milliseconds > 0; }

void SoundCues::keyJudged(bool climbed) { play(climbed ? Cue::Right : Cue::Wrong); }

void SoundCues::pictureCopied(Element source, Element target)
{
    if (target == Element::houkou) {
        if (const auto direction = arrowDirection(source)) {
            play(arrowCue(*direction));
        } else if (circle(source) && circle(indicator_) && source != indicator_) {
            play(Cue::Pulse);
        }
        indicator_ = source;
    } else if (target == Element::buta0 && source == Element::buta1 && secondsLeft_ > 0) {
        // The alarmed pig with time left is a climb completed: it slides now.
        // With none left it is the end of the game, and the box says so.
        play(Cue::Climb);
    }
}

void SoundCues::captionSet(Element element, std::string_view caption)
{
    if (element != Element::Label1) return;
    const auto seconds = secondsShown(caption);
    if (!seconds || *seconds == secondsLeft_) return;
    secondsLeft_ = *seconds;
    if (secondsLeft_ > 0 && secondsLeft_ <= beatFrom) play(Cue::Beat);
}

void SoundCues::boxOpened(std::string_view /*prompt*/, std::string_view title)
{
    if (title == "GAME OVER") {
        play(Cue::GameOver);
    } else if (title == "CONGRATURATION!!") {
        play(Cue::Congratulation);
    }
}

}  // namespace moko::sound
