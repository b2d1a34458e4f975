// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/reaction_chart.h"

#include "platform/qt/records/records_table.h"
#include "platform/qt/text/line_breaks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace moko::records {

namespace {

// Turns a shared list of per-game reaction times into a line chart and the page around it. The
// constructor scans the list once for the best median and the chart's top, and words the summary;
// paintEvent then maps times onto the plot with these values. reactionsPage builds the chart
// first, since its label repeats the chart's accessible description. The list must be non-null and
// run from oldest to newest.
constexpr int gridStep = 100;  // ms between the chart's level lines

QString summary(const std::vector<ReactionPoint>& games, int best)
{
    if (games.empty())
        return QCoreApplication::translate(
            "Records", "反応の記録はまだありません。矢に正しく答えると、その速さがここに残ります。");
    // A time and its unit stay on one line.
    const auto ms = [](int time) { return QStringLiteral("%1\u00a0ms").arg(time); };
    // The first arg() fills %1, the lowest marker; the two-string one then fills %2 and %3
    // together.
    return QCoreApplication::translate("Records", "%1 ゲームの反応の中央値: 最新 %2、最高 %3。")
        .arg(games.size())
        .arg(ms(games.back().median), ms(best));
}

}  // namespace

ReactionChart::ReactionChart(std::shared_ptr<const std::vector<ReactionPoint>> games, QWidget* parent)
    : QWidget(parent), games_(std::move(games))
{
    setObjectName(QStringLiteral("reactionChart"));
    for (const ReactionPoint& game : *games_) {
        // 0 stands for no game yet, so the first median is taken as it is; std::min alone would
        // stay at 0.
        best_ = best_ == 0 ? game.median : std::min(best_, game.median);
        highest_ = std::max(highest_, game.median);
    }
    // Rounded up to a whole level: 430 gives 529 / 100 * 100 = 500, while 400 stays 400. With no
    // games the top is still 100, so yOf never divides by zero.
    highest_ = std::max(gridStep, (highest_ + gridStep - 1) / gridStep * gridStep);
    setAccessibleName(QCoreApplication::translate("Records", "反応"));
    setAccessibleDescription(summary(*games_, best_));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSize ReactionChart::sizeHint() const { return {fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 14}; }

QSize ReactionChart::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 30, fontMetrics().height() * 8};
}

void ReactionChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int left = metrics.horizontalAdvance(QStringLiteral("0000 ms")) + metrics.averageCharWidth();
    // The line of text left free above and below keeps the labels of the top and bottom levels,
    // centred on their lines, from being cut off.
    const QRect plot = rect().adjusted(left, metrics.height(), -metrics.averageCharWidth() * 2, -metrics.height());
    if (plot.width() < 2 || plot.height() < 2) return;
    const auto yOf = [&](double ms) { return plot.bottom() - ms * plot.height() / highest_; };
    // The levels, every 100 ms (fewer when they would crowd).
    int step = gridStep;
    while (highest_ / step * metrics.height() > plot.height()) step *= 2;
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    // The top itself gets no line when the step does not divide it: 500 with a step of 200 draws
    // 0, 200 and 400.
    for (int ms = 0; ms <= highest_; ms += step) {
        const double y = yOf(ms);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(
            QRectF(0, y - metrics.height() / 2.0, left - metrics.averageCharWidth() / 2.0, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 ms").arg(ms));
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    }
    const auto& games = *games_;
    // Without games the empty grid stays, from 0 to 100 ms.
    if (games.empty()) return;
    // One column of pixels for one game or for several: their mean.
    const std::size_t count = games.size();
    const int columns = std::min<int>(plot.width(), static_cast<int>(count));
    QPainterPath medians, fastest;
    for (int column = 0; column < columns; ++column) {
        // Each range starts where the last one ended, so no game is lost or counted twice: 1000
        // games in 300 columns give 0 to 3, 3 to 6, 6 to 10, the end excluded. As columns never
        // exceed the games, n below is at least 1.
        const std::size_t from = count * static_cast<std::size_t>(column) / static_cast<std::size_t>(columns);
        const std::size_t to = count * static_cast<std::size_t>(column + 1) / static_cast<std::size_t>(columns);
        double median = 0, quickest = 0;
        for (std::size_t i = from; i < to; ++i) {
            median += games[i].median;
            quickest += games[i].fastest;
        }
        const double n = static_cast<double>(to - from);
        // A lone column goes in the middle, as columns - 1 would be 0.
        const double x =
            columns == 1 ? plot.center().x() : plot.left() + static_cast<double>(column) * plot.width() / (columns - 1);
        const QPointF m(x, yOf(median / n)), f(x, yOf(quickest / n));
        column == 0 ? medians.moveTo(m) : medians.lineTo(m);
        column == 0 ? fastest.moveTo(f) : fastest.lineTo(f);
        if (columns <= 60) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(176, 0, 0));
            painter.drawEllipse(m, 2.5, 2.5);
        }
    }
    // The dots leave their red brush set, and drawPath would fill the area under the curves with
    // it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(80, 140, 220), 1.5));
    painter.drawPath(fastest);
    painter.setPen(QPen(QColor(176, 0, 0), 2));
    painter.drawPath(medians);
    // The best median, and its words.
    painter.setPen(QPen(QColor(0, 130, 60), 1.5, Qt::DashLine));
    // This is the best single game, so where columns show means the dashed level can lie below
    // every point of the red line.
    const double y = yOf(best_);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    // Its words under the level, at the left, on the chart's ground so that the lines do not cross them.
    const QString words = QCoreApplication::translate("Records", "最高 %1 ms").arg(best_);
    const QRectF box(plot.left() + metrics.averageCharWidth(), y + 2, metrics.horizontalAdvance(words) + 4,
                     metrics.height());
    QColor ground = palette().color(QPalette::Base);
    ground.setAlpha(220);
    painter.fillRect(box, ground);
    painter.drawText(box, Qt::AlignCenter, words);
}

// The page has no parent yet: the caller must give it one or delete it. Its layout takes the
// labels and the chart as the page's children.
QWidget* reactionsPage(std::shared_ptr<const std::vector<ReactionPoint>> games)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("reactions"));
    auto* layout = new QVBoxLayout(page);
    auto* chart = new ReactionChart(std::move(games));
    auto* words = new QLabel(breakingOnlyAtSpaces(chart->accessibleDescription()));
    words->setObjectName(QStringLiteral("reactionsSummary"));
    words->setAccessibleName(chart->accessibleDescription());
    words->setWordWrap(true);
    // The key: each entry whole on its line, an em space between them.
    QStringList entries{QCoreApplication::translate("Records", "赤: ゲームごとの中央値"),
                        QCoreApplication::translate("Records", "青: そのゲームの最速"),
                        QCoreApplication::translate("Records", "緑の点線: 最高の中央値"),
                        QCoreApplication::translate("Records", "(左が古く、右が新しいゲーム)")};
    auto* key = new QLabel;
    key->setObjectName(QStringLiteral("reactionsKey"));
    // Joined before unbroken() rewrites the entries, so that a screen reader gets the plain text.
    key->setAccessibleName(entries.join(QLatin1Char(' ')));
    for (QString& entry : entries) entry = unbroken(entry);
    key->setText(entries.join(QChar(0x2003)));
    key->setWordWrap(true);
    layout->addWidget(words);
    layout->addWidget(chart, 1);
    layout->addWidget(key);
    return page;
}

}  // namespace moko::records
