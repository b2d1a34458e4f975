// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/records.h"

#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/own_window.h"
#include "files/files.h"
#include "platform/qt/records/record_line.h"
#include "platform/qt/records/records_table.h"
#include "platform/qt/records/records_window.h"
#include "platform/qt/menu/game_speed.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QThread>


namespace moko::records {

namespace {

static_assert(GameSpeed::slowest == slowestSpeed && GameSpeed::fastest == fastestSpeed,
              "every speed the game runs at has a table of its own");

void sayOnStandardError(const QString& text) { files::sayOnStandardError(text.toLocal8Bit().toStdString()); }

}  // namespace

Records::Records(QWidget& window, const PhaseFollower& phase, ContextMenu& menu, Speed speed)
    : window_(window),
      phase_(phase),
      pause_(menu.pause()),
      speed_(std::move(speed)),
      keeper_([this] { return speed_(); }, [] { return QDateTime::currentSecsSinceEpoch(); },
              [this](const Record& game) { finished(game); })
{
    menu.addSection([this](QMenu& menu) {
        QAction* open = menu.addAction(QCoreApplication::translate("Records", "記録…"));
        connect(open, &QAction::triggered, this, &Records::openWindow);
    });
}

Records::~Records() { waitForReading(); }

void Records::heard(const GameEvent& event)
{
    if (std::holds_alternative<event::GameStarted>(event)) {
        ++game_;
        place_ = 0;
        if (line_)
            line_->hide();
    } else if (std::holds_alternative<event::HelpShown>(event)) {
        if (line_)
            line_->hide();
    } else if (std::holds_alternative<event::TitleShown>(event)) {
        showPlace();
    }
    keeper_.heard(event);
}

void Records::finished(const Record& game)
{
    const auto file = recordsFile();
    if (!file) {
        sayOnStandardError(noDataFolder());
        return;
    }
    if (const Kept kept = keep(*file, game); !kept.ok) {
        sayOnStandardError(notKept(*file, kept.message));
        return;
    }
    // The place among the ten best: the whole file is read, other games'
    // results with it, on a thread of its own.
    waitForReading();
    const int thisGame = game_;
    reading_.reset(QThread::create([this, path = *file, game, thisGame] {
        Reading reading = read(path);
        const int place = reading.best.placeOf(game);
        QMetaObject::invokeMethod(this, [this, path, reading = std::move(reading), place, thisGame] {
            tellOnce(path, reading);
            if (thisGame == game_)
                placeKnown(place);
        }, Qt::QueuedConnection);
    }));
    reading_->start(QThread::LowPriority);
}

void Records::waitForReading()
{
    if (reading_)
        reading_->wait();
}

void Records::placeKnown(int place)
{
    place_ = place;
    showPlace();
}

void Records::showPlace()
{
    // Only at the title: over the help page, during a game or its box, it waits.
    if (phase_.phase() != Phase::Title || place_ == 0)
        return;
    if (!line_)
        line_ = new RecordLine(window_);
    line_->say(placeTaken(place_));
}

void Records::tellOnce(const std::filesystem::path& file, const Reading& reading)
{
    if (toldOfFile_)
        return;
    const QString about = aboutTheFile(file, reading);
    if (about.isEmpty())
        return;
    toldOfFile_ = true;
    sayOnStandardError(about);
}

void Records::openWindow()
{
    if (shown_) {
        shown_->raise();
        shown_->activateWindow();
        return;
    }
    Reading reading;
    const auto file = recordsFile();
    if (file) {
        reading = read(*file);
        tellOnce(*file, reading);
    }
    auto* records = new RecordsWindow(reading.best, speed_(), &window_);
    records->setAttribute(Qt::WA_DeleteOnClose);
    pauseWhileOpen(*records, pause_);
    shown_ = records;
    records->open();
}

}  // namespace moko::records
