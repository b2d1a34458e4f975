// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/best_games.h"

#include <QDialog>

namespace moko::records {

// The Records window: a page per speed, each listing its ten best games by
// place, score, time and date. Tab moves between the pages' tabs, the list
// and Close; the arrows move along them; Escape closes it.
class RecordsWindow : public QDialog {
public:
    RecordsWindow(const BestGames& best, int speedNow, QWidget* parent);

    static QString title();
};

}  // namespace moko::records
