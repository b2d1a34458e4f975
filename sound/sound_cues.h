// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/game_events.h"
#include "sound/sounds.h"

namespace moko::sound {

// Whatever makes the sounds heard.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // A game is starting: sounds are due from now on.
    virtual void prepare() {}
    virtual void play(Cue cue) = 0;
};

// Hears what the rules do through the window and plays the matching sound,
// as the screen shows it: the indicator's pulse and arrows, the key's
// judgement, a climb, the end of a game and the last ten seconds. Only while
// the game's clock runs: the title stays silent, even where the tick that
// ended a game goes on to draw an arrow.
class SoundCues : public GameEvents {
public:
    explicit SoundCues(SoundPlayer& player) : player_(player) {}

    void startClicked() override;
    void keyJudged(bool climbed) override;
    void pictureCopied(Element source, Element target) override;
    void captionSet(Element element, std::string_view caption) override;
    void timerPeriodSet(int milliseconds) override;
    void boxOpened(std::string_view prompt, std::string_view title) override;

private:
    void play(Cue cue);

    SoundPlayer& player_;
    bool running_ = false;
    Element indicator_ = Element::maru0;  // the picture the indicator shows
    int secondsLeft_ = -1;                // as the label shows them
};

}  // namespace moko::sound
