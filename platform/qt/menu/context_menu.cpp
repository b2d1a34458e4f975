// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/context_menu.h"

#include "platform/qt/menu/own_window.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace moko {

ContextMenu::ContextMenu(QWidget& window, Pause& pause) : QObject(&window), window_(window), pause_(pause)
{
    window_.installEventFilter(this);
}

void ContextMenu::addSection(Fill fill) { sections_.push_back(std::move(fill)); }

bool ContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_ || event->type() != QEvent::ContextMenu || sections_.empty()) return false;
    QMenu menu(&window_);
    pauseWhileOpen(menu, pause_);
    for (const Fill& fill : sections_) {
        if (!menu.isEmpty()) menu.addSeparator();
        fill(menu);
    }
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

}  // namespace moko
