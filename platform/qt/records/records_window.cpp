// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/records_window.h"

#include "platform/qt/records/records_table.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace moko::records {

namespace {

QWidget* pageOf(std::span<const Record> games)
{
    if (games.empty()) {
        auto* none = new QLabel(noGames());
        none->setAlignment(Qt::AlignCenter);
        return none;
    }
    auto* table = new QTableWidget(static_cast<int>(games.size()), 4);
    table->setHorizontalHeaderLabels(headings());
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the list, as in every other window; the arrows move in it.
    table->setTabKeyNavigation(false);
    for (int r = 0; r < static_cast<int>(games.size()); ++r) {
        const QStringList cells = row(r + 1, games[static_cast<std::size_t>(r)]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setCurrentCell(0, 0);
    return table;
}

}  // namespace

RecordsWindow::RecordsWindow(const BestGames& best, int speedNow, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("records"));
    setWindowTitle(title());
    auto* pages = new QTabWidget;
    for (const int speed : shownSpeeds(best)) {
        const int at = pages->addTab(pageOf(best.of(speed)), speedName(speed));
        if (speed == speedNow)
            pages->setCurrentIndex(at);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    if (QWidget* shown = pages->currentWidget())
        shown->setFocus();
    resize(sizeHint().expandedTo(QSize(420, 360)));
}

QString RecordsWindow::title() { return QCoreApplication::translate("Records", "記録"); }

}  // namespace moko::records
