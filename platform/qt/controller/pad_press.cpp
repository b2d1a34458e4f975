// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/controller/pad_press.h"

#include "platform/qt/game_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace moko {

namespace {

bool ofTheGame(const QWidget* widget, const GameWindow& window)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &window) return true;
    }
    return false;
}

// The arrow goes where the arrow key would: to the widget with the keyboard,
// so the same code reaches the same handler, or nothing if a button keeps it.
void arrow(Qt::Key key, GameWindow& window)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = ofTheGame(focus, window) ? focus : &window;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
}

void click(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isVisible()) button->click();
}

void south(GameWindow& window)
{
    if (auto* box = window.findChild<QMessageBox*>(); box && box->isVisible()) {
        click(box->button(QMessageBox::Ok));
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (ofTheGame(focus, window)) click(focus);
}

}  // namespace

void deliver(PadPress press, GameWindow& window)
{
    const bool helpOpen = window.widget(Element::Picture1)->isVisible();
    switch (press) {
    case PadPress::Left: return arrow(Qt::Key_Left, window);
    case PadPress::Up: return arrow(Qt::Key_Up, window);
    case PadPress::Right: return arrow(Qt::Key_Right, window);
    case PadPress::Down: return arrow(Qt::Key_Down, window);
    case PadPress::South: return south(window);
    case PadPress::Start:
        if (!helpOpen) click(window.widget(Element::start));
        return;
    case PadPress::East:
        if (helpOpen) click(window.widget(Element::Command1));
        return;
    }
}

}  // namespace moko
