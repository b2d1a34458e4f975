// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_event.h"
#include "game/phase.h"
#include "records/reading_worker.h"
#include "records/record_file.h"
#include "records/record_keeper.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace moko {
class ContextMenu;
class Pause;
}  // namespace moko

namespace moko::records {

class GameTally;
class RecordLine;
class RecordsWindow;

// The records as the player meets them. Each game that ends with the rules'
// own box is kept as it ends, with the player's reactions the game's events
// told; once the box is closed, a game that took a place in its kind's ten
// best says so in the scene's free space, with the median of its reactions,
// until the next START (the help page, which lies over the scene, hides it
// meanwhile). The context menu opens the Records window.
//
// Nothing is read at start-up: the file is read when the Records window
// opens, and after a game, on the one reading worker, never on the window's
// thread, so that a large or damaged file never holds the game; closing the
// game stops a reading under way instead of waiting for it.
class Records : public QObject, public GameListener {
public:
    using Speed = std::function<int()>;
    // `phase` is the game's, heard before the records.
    Records(QWidget& window, const PhaseFollower& phase, ContextMenu& menu, Speed speed);
    ~Records() override;

    // The arrow's own speed, percent (100 until told).
    void setArrowSpeed(Speed arrowSpeed);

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
    void placeKnown(int place, int median);
    void showPlace();
    void tellOnce(const std::filesystem::path& file, const Reading& reading);

    QWidget& window_;
    const PhaseFollower& phase_;
    Pause& pause_;  // held while the Records window is open
    Speed speed_;
    Speed arrowSpeed_;
    std::unique_ptr<GameTally> tally_;
    RecordKeeper keeper_;
    RecordLine* line_ = nullptr;  // made when first needed: nothing of it at the title
    int game_ = 0;                // counts games, so that a late reading of an earlier one is dropped
    int place_ = 0;               // of the last game, once known
    int median_ = 0;              // of its reactions, when timed
    int opening_ = 0;             // counts the Records window's openings, for the same
    bool toldOfFile_ = false;
    QPointer<RecordsWindow> shown_;  // the Records window, while open
    ReadingWorker worker_;           // last: it stops before the rest goes
};

}  // namespace moko::records
