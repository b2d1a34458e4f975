// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/records.h"

#include "game/game_event.h"
#include "records/game_tally.h"

#include "files/files.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/game_speed.h"
#include "platform/qt/menu/own_window.h"
#include "platform/qt/records/record_line.h"
#include "platform/qt/records/records_table.h"
#include "platform/qt/records/records_window.h"
#include "platform/qt/translations/player_line.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QThread>

#include <chrono>

namespace moko::records {

namespace {

// Game events come in, records go out to the file, and what the player should know comes back as a
// line over the scene or as the Records window. Each event goes to the tally and then to the
// keeper; a game the keeper hands back gets the tally's reactions, is written to the file, and is
// then ranked by a reading on the worker. Answers return as queued calls carrying the count they
// were asked under, game_ or opening_, so that a late one is dropped. The line is shown by
// whichever comes last, the title or the answer.
static_assert(GameSpeed::slowest == slowestSpeed && GameSpeed::fastest == fastestSpeed,
              "every speed the game runs at has a table of its own");

// Both ends of a reaction are read on it: the arrow shown, the key judged.
std::int64_t steadyMilliseconds()
{
    using namespace std::chrono;
    // The steady clock does not jump when the system's time is set, so the difference of two
    // readings cannot turn negative. A single reading means nothing as a date.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The tally and the keeper get functions that go through `this`, not values: a speed changed
// later, or an arrow speed told by setArrowSpeed after construction, counts from the next call on.
Records::Records(QWidget& window, const PhaseFollower& phase, ContextMenu& menu, Speed speed)
    : window_(window),
      phase_(phase),
      pause_(menu.pause()),
      speed_(std::move(speed)),
      arrowSpeed_([] { return fastestSpeed; }),
      tally_(std::make_unique<GameTally>(steadyMilliseconds, [this] { return arrowSpeed_(); })),
      keeper_([this] { return speed_(); }, [] { return QDateTime::currentSecsSinceEpoch(); },
              [this](const Record& game) { finished(game); })
{
    menu.addSection([this](QMenu& menu) {
        QAction* open = menu.addAction(QCoreApplication::translate("Records", "記録…"));
        connect(open, &QAction::triggered, this, &Records::openWindow);
    });
}

// Defined here because the header only declares GameTally, and the unique_ptr needs the whole type
// to delete it.
Records::~Records() = default;

void Records::setArrowSpeed(Speed arrowSpeed) { arrowSpeed_ = std::move(arrowSpeed); }

void Records::heard(const GameEvent& event)
{
    if (std::holds_alternative<event::GameStarted>(event)) {
        // A reading still under way for the game before now carries an older number and is ignored
        // when it arrives. Place and median at 0 mean that there is nothing to say.
        ++game_;
        place_ = 0;
        median_ = 0;
        if (line_) line_->hide();
    } else if (std::holds_alternative<event::HelpShown>(event)) {
        if (line_) line_->hide();
    } else if (std::holds_alternative<event::TitleShown>(event)) {
        // If the reading is already done, the words appear now; if not, showPlace returns and
        // placeKnown calls it again later. The phase must have heard this event first, since
        // showPlace asks it.
        showPlace();
    }
    // The tally first: the keeper keeps the game as it ends, with what the tally heard.
    tally_->heard(event);
    keeper_.heard(event);
}

void Records::finished(const Record& ended)
{
    Record game = ended;
    // The reactions must be in before the game is written, or the file would hold it without them.
    tally_->into(game);
    const auto file = recordsFile();
    if (!file) {
        sayToPlayer(noDataFolder());
        return;
    }
    // A game that could not be written is not ranked either: place_ and median_ stay 0, so the
    // title shows no words for it.
    if (const Kept kept = keep(*file, game); !kept.ok) {
        sayToPlayer(notKept(*file, kept.message));
        return;
    }
    // The place among the ten best: the file is read, other games' results
    // with it, on the reading worker.
    const int thisGame = game_;
    const int median = game.reactions ? game.reactions->median : 0;
    worker_.post([this, path = *file, game, thisGame, median](std::stop_token stop) {
        auto reading = std::make_shared<const Reading>(read(path, readLimit, stop));
        if (reading->state == Reading::State::Stopped) return;
        const int place = reading->best.placeOf(game);
        // The worker works on its own copies and leaves the members to this object's thread. Qt
        // drops the queued call if this object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, path, reading, place, thisGame, median] {
                // What is wrong with the file is told even when a newer game has begun; only the
                // place belongs to one game.
                tellOnce(path, *reading);
                if (thisGame == game_) placeKnown(place, median);
            },
            Qt::QueuedConnection);
    });
}

void Records::waitForReading() { worker_.waitUntilIdle(); }

void Records::placeKnown(int place, int median)
{
    place_ = place;
    median_ = median;
    showPlace();
}

void Records::showPlace()
{
    // Only at the title: over the help page, during a game or its box, it waits.
    if (phase_.phase() != Phase::Title || (place_ == 0 && median_ == 0)) return;
    if (!line_) line_ = new RecordLine(window_);
    // Place 3 with a median of 412 gives two lines, the place above the reaction; place 0 with the
    // same median gives the reaction alone.
    QStringList words;
    if (place_ > 0) words << placeTaken(place_);
    if (median_ > 0) words << reactionTaken(median_);
    line_->say(words.join(u'\n'));
}

void Records::tellOnce(const std::filesystem::path& file, const Reading& reading)
{
    // The flag is set only once something was said, so a reading without trouble does not use up
    // the one telling.
    if (toldOfFile_) return;
    const QString about = aboutTheFile(file, reading);
    if (about.isEmpty()) return;
    toldOfFile_ = true;
    sayToPlayer(about);
}

void Records::openWindow()
{
    if (shown_) {
        shown_->raise();
        shown_->activateWindow();
        return;
    }
    auto* records = new RecordsWindow(Kind{speed_(), arrowSpeed_()}, &window_);
    // Closing deletes the window, which sets the QPointer shown_ to null; the next opening then
    // makes a new one instead of raising the old.
    records->setAttribute(Qt::WA_DeleteOnClose);
    pauseWhileOpen(*records, pause_);
    shown_ = records;
    records->open();
    const auto file = recordsFile();
    if (!file) {
        records->fill(Reading{}, {});
        return;
    }
    // It opens now, and fills when the worker has read the file.
    const int opening = ++opening_;
    worker_.post([this, path = *file, opening](std::stop_token stop) {
        auto reading = std::make_shared<const Reading>(read(path, readLimit, stop));
        if (reading->state == Reading::State::Stopped) return;
        QMetaObject::invokeMethod(
            this,
            [this, path, reading, opening] {
                tellOnce(path, *reading);
                // Closed and opened again during the first reading, the window has opening 2 while
                // the first answer carries 1: that answer is dropped, and the second fills it.
                // With the window closed, shown_ is null.
                if (shown_ && opening == opening_) shown_->fill(*reading, aboutTheFile(path, *reading));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace moko::records
