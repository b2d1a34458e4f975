// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "records/record_file.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace moko::records {

// The player's reactions over their games, drawn with the painter: the median
// of each game's right answers (a line), its quickest answer (a fainter one)
// and the best median of all (a dashed level), game by game from the oldest
// read. Many games share a column of pixels: it shows their mean.
class ReactionChart : public QWidget {
public:
    ReactionChart(std::shared_ptr<const std::vector<ReactionPoint>> games, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The best median, 0 when no game was timed.
    int best() const { return best_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const std::vector<ReactionPoint>> games_;
    int best_ = 0;
    int highest_ = 0;  // the chart's top, in milliseconds
};

// The page of the Records window that holds the chart, with a line above it
// that says it in words (for a screen reader too).
QWidget* reactionsPage(std::shared_ptr<const std::vector<ReactionPoint>> games);

}  // namespace moko::records
