// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/record_file.h"

#include <QDialog>

class QLabel;
class QTabWidget;

namespace moko::records {

// The Records window: a page per kind of game (speed and arrow speed), each
// listing its ten best games by place, score (a win marked), time, reaction
// and date, whole at the window's font; and a page of the player's reactions
// over their games. It opens at once, saying that the file is being read,
// and fills when the reading is done. Tab moves between the pages' tabs, the
// list and Close; the arrows move along them; Escape closes it.
class RecordsWindow : public QDialog {
public:
    // Its font is the parent's: the game's face at the zoom shown.
    RecordsWindow(Kind kindNow, QWidget* parent);

    // The reading done; `about` is a line about the file (only its newest
    // part read, lines passed over), or empty.
    void fill(const Reading& reading, const QString& about);
    bool filled() const { return filled_; }

    static QString title();

private:
    Kind now_;
    QTabWidget* pages_;
    QLabel* note_;
    bool filled_ = false;
};

}  // namespace moko::records
