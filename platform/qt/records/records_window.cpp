// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/records_window.h"

#include "platform/qt/records/reaction_chart.h"
#include "platform/qt/records/records_table.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace moko::records {

namespace {

// Its sizes are worked out in `font`, the window's, before the page is in it.
QWidget* pageOf(std::span<const Record> games, const QFont& font)
{
    // The kind at full speed has a page even before its first game, so an empty list does come
    // here.
    if (games.empty()) {
        auto* none = new QLabel(noGames());
        none->setAlignment(Qt::AlignCenter);
        return none;
    }
    const int columns = static_cast<int>(headings().size());
    auto* table = new QTableWidget(static_cast<int>(games.size()), columns);
    table->setFont(font);
    table->setHorizontalHeaderLabels(headings());
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the list, as in every other window; the arrows move in it.
    table->setTabKeyNavigation(false);
    for (int r = 0; r < static_cast<int>(games.size()); ++r) {
        const Record& game = games[static_cast<std::size_t>(r)];
        const QStringList cells = row(r + 1, game);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Unlike in the printed table, the score stands to the right here; only the last
            // column, the date, is set to the left.
            item->setTextAlignment(c == columns - 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
            if (game.won()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(r, c, item);
        }
    }
    // Measured once all cells are in, the bold ones of won games included; the minimum size below
    // is worked out from these widths and heights.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Ten rows whole, and every column, whatever the font: no scroll bar.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = table->frameWidth() * 2;
    int rowHeight = 0;
    // The tallest row stands for each of the ten, so a page with three games is as high as a full
    // one: at 24 pixels both keep 240 for their rows.
    for (int r = 0; r < table->rowCount(); ++r) rowHeight = std::max(rowHeight, table->rowHeight(r));
    int width = 0;
    for (int c = 0; c < columns; ++c) width += table->columnWidth(c);
    table->setMinimumSize(
        width + frame + table->fontMetrics().averageCharWidth() * 2,
        table->horizontalHeader()->sizeHint().height() + rowHeight * static_cast<int>(BestGames::kept) + frame);
    // Gives the arrow keys a row to start from when the table gets the focus.
    table->setCurrentCell(0, 0);
    return table;
}

}  // namespace

RecordsWindow::RecordsWindow(Kind kindNow, QWidget* parent) : QDialog(parent), now_(kindNow)
{
    setObjectName(QStringLiteral("records"));
    setWindowTitle(title());
    // A dialog is a window of its own, and Qt does not hand it the parent's font by itself. It
    // must be set before the sizes below are worked out.
    if (parent) setFont(parent->font());
    pages_ = new QTabWidget;
    auto* waiting = new QLabel(reading());
    waiting->setAlignment(Qt::AlignCenter);
    pages_->addTab(waiting, kindName(kindNow));
    note_ = new QLabel;
    note_->setWordWrap(true);
    note_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role, so the button ends the dialog the same way as Escape.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The widgets were made without a parent; adding them to this layout makes them the dialog's
    // children, deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    // The waiting text alone would make a tiny window, hence at least 50 average characters by 16
    // lines.
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 16)));
}

void RecordsWindow::fill(const Reading& reading, const QString& about)
{
    // Asked before the pages go, since deleting the page that has the focus takes the focus with
    // it.
    const bool hadFocus = pages_->currentWidget() && pages_->currentWidget()->hasFocus();
    while (pages_->count() > 0) {
        QWidget* page = pages_->widget(0);
        // removeTab only takes the page out of the tabs, so it is deleted by hand. The next page
        // then moves to index 0.
        pages_->removeTab(0);
        delete page;
    }
    for (const Kind kind : shownKinds(reading.best)) {
        const int at = pages_->addTab(pageOf(reading.best.of(kind), font()), kindName(kind));
        // Opened at a speed without games, other than full speed, no page matches, and the first
        // one added stays in front.
        if (kind == now_) pages_->setCurrentIndex(at);
    }
    // The points are copied into a vector of their own, which the page can share after the
    // caller's reading is gone.
    pages_->addTab(reactionsPage(std::make_shared<const std::vector<ReactionPoint>>(reading.reactions)),
                   QCoreApplication::translate("Records", "反応"));
    note_->setText(about);
    note_->setVisible(!about.isEmpty());
    filled_ = true;
    // The page takes the focus if the old one had it, if nothing in the window has it, or if the
    // window is active. Only in an inactive window does a focus on another widget, such as Close,
    // stay where it is.
    if (QWidget* shown = pages_->currentWidget(); shown && (hadFocus || !focusWidget() || isActiveWindow()))
        shown->setFocus();
    resize(sizeHint());
}

QString RecordsWindow::title() { return QCoreApplication::translate("Records", "記録"); }

}  // namespace moko::records
