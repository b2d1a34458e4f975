// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/context_menu.h"

#include "platform/qt/dialogs/dialog_zoom.h"
#include "platform/qt/menu/own_window.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace moko {

namespace {

// Qt's menus leave their tick marks' column out of their width when the font
// is larger than the desktop's, and cut the entries short: the column given back.
void widenForTheirMarks(QMenu& menu)
{
    QList<QMenu*> menus = menu.findChildren<QMenu*>();
    menus.prepend(&menu);
    for (QMenu* each : menus) {
        each->ensurePolished();
        each->setMinimumWidth(each->sizeHint().width() + 2 * each->fontMetrics().height());
    }
}

}  // namespace

ContextMenu::ContextMenu(QWidget& window, Pause& pause) : QObject(&window), window_(window), pause_(pause)
{
    window_.installEventFilter(this);
}

void ContextMenu::addSection(Fill fill) { sections_.push_back(std::move(fill)); }

bool ContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_ || event->type() != QEvent::ContextMenu) return false;
    open(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void ContextMenu::open(QPoint global)
{
    if (sections_.empty()) return;
    QMenu menu(&window_);
    // The menu and its submenus, each a window of its own, at the game's zoom.
    fitMenusToZoom(menu, window_);
    menu.setObjectName(QStringLiteral("menu"));
    pauseWhileOpen(menu, pause_);
    for (const Fill& fill : sections_) {
        if (!menu.isEmpty()) menu.addSeparator();
        fill(menu);
    }
    widenForTheirMarks(menu);
    menu.exec(global);
}

QString ContextMenu::hint()
{
    return QCoreApplication::translate("ContextMenu", "メニュー: 右クリックか F10", "in the window's title");
}

}  // namespace moko
