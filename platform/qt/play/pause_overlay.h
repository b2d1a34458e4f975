// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace moko {

class AwayWatch;
class GamePhase;
class Pause;

// What a paused game looks like: the whole window dimmed, with one word in
// the middle. It shows only while a game is on (or its end box) and the pause
// is held; at the title and on the help page there is no clock to stop and
// nothing to show. It lies over the
// scene and changes none of the game's elements, so that the game goes on
// exactly as it stood.
//
// While it shows it takes the player's keys and clicks: none of them reaches
// the rules. One of them, the player back at the controls, releases the pause
// held because the controller was pulled out or asked for by the player (an
// Away pause goes by itself when the window is the active one again).
class PauseOverlay : public QWidget {
public:
    PauseOverlay(QWidget& window, Pause& pause, const GamePhase& phase);

    static QString word();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWhenPaused();
    void playerIsBack();

    QWidget& window_;
    Pause& pause_;
    const GamePhase& phase_;
};

// The pause as the player meets it: held when the player is away, shown over
// the window. Returns the watch, for the clock to ask before each tick.
AwayWatch& watchForPause(QWidget& window, Pause& pause, const GamePhase& phase);

}  // namespace moko
