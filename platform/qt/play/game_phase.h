// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/game_events.h"

#include <QObject>

namespace moko {

// Where the game is: the title, the help page, a game, or the box that ends one.
enum class Phase { Title, Help, Playing, EndBox };

// The phase as the rules make it, worked out only from what they do through
// the surface: the title once they show START, a game once START is hidden and
// their timer runs, the help page while the help panel shows, and the end box
// from the moment their message box opens until they go back to the title.
class GamePhase : public QObject, public GameEvents {
    Q_OBJECT

public:
    using QObject::QObject;

    Phase phase() const { return phase_; }

    void visibilitySet(Element element, bool visible) override;
    void timerPeriodSet(int milliseconds) override;
    void boxOpened(std::string_view prompt, std::string_view title) override;
    void boxClosed() override;

signals:
    void changed(moko::Phase now);

private:
    void update();

    Phase phase_ = Phase::Title;
    bool startShown_ = true;
    bool helpShown_ = false;
    bool ticking_ = false;
    bool boxOpen_ = false;
    // The box is closed but the rules have not yet gone back to the title:
    // the game is over, whatever the timer still says.
    bool ended_ = false;
};

}  // namespace moko
