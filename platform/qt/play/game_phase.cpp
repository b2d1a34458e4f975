// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/game_phase.h"

namespace moko {

void GamePhase::visibilitySet(Element element, bool visible)
{
    if (element == Element::start) startShown_ = visible;
    if (element == Element::Picture1) helpShown_ = visible;
    update();
}

void GamePhase::timerPeriodSet(int milliseconds)
{
    ticking_ = milliseconds > 0;
    ended_ = false;
    update();
}

void GamePhase::boxOpened(std::string_view, std::string_view)
{
    boxOpen_ = true;
    update();
}

void GamePhase::boxClosed()
{
    boxOpen_ = false;
    ended_ = true;
    update();
}

void GamePhase::update()
{
    Phase now = Phase::Title;
    if (boxOpen_ || ended_) {
        now = Phase::EndBox;
    } else if (helpShown_) {
        now = Phase::Help;
    } else if (!startShown_ && ticking_) {
        now = Phase::Playing;
    }
    if (now == phase_) return;
    phase_ = now;
    emit changed(now);
}

}  // namespace moko
