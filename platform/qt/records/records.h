// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_event.h"
#include "game/phase.h"
#include "records/record_file.h"
#include "records/record_keeper.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QThread;
class QWidget;

namespace moko {
class ContextMenu;
class Pause;
}

namespace moko::records {

class RecordLine;

// The records as the player meets them. Each game that ends with the rules'
// own box is kept as it ends; once the box is closed, a game that took a
// place in its speed's ten best says so in the scene's free space until the
// next START (the help page, which lies over the scene, hides it meanwhile).
// The context menu opens the Records window.
//
// Nothing is read at start-up: the file is read when the Records window
// opens, and after a game, away from the window's thread, so that a large or
// damaged file never holds the game.
class Records : public QObject, public GameListener {
public:
    using Speed = std::function<int()>;
    // `phase` is the game's, heard before the records.
    Records(QWidget& window, const PhaseFollower& phase, ContextMenu& menu, Speed speed);
    ~Records() override;

    void heard(const GameEvent& event) override;
    // A tick of the game's clock.
    void ticked() { keeper_.ticked(); }

    void openWindow();

    // For tests: the words after the last game's box (none until a game took
    // a place), and the end of its reading.
    const RecordLine* line() const { return line_; }
    void waitForReading();

private:
    void finished(const Record& game);
    void placeKnown(int place);
    void showPlace();
    void tellOnce(const std::filesystem::path& file, const Reading& reading);

    QWidget& window_;
    const PhaseFollower& phase_;
    Pause& pause_;  // held while the Records window is open
    Speed speed_;
    RecordKeeper keeper_;
    RecordLine* line_ = nullptr;  // made when first needed: nothing of it at the title
    std::unique_ptr<QThread> reading_;
    int game_ = 0;           // counts games, so that a late reading of an earlier one is dropped
    int place_ = 0;          // of the last game, once known
    bool toldOfFile_ = false;
    QPointer<QWidget> shown_;  // the Records window, while open
};

}  // namespace moko::records
