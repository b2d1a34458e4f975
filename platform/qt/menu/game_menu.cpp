// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/game_menu.h"

#include "platform/qt/dialogs/dialog_zoom.h"
#include "platform/qt/input/window_keys.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/menu/own_window.h"
#include "platform/qt/play/game_phase.h"
#include "platform/qt/play/pause.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace moko {

// Offers the game's commands twice, as context menu entries and as keys, both leading to the same
// actions. WindowKeys passes the native window's events to eventFilter, which hands fresh presses
// to take(); a key that is not taken goes on to the widgets. The player's own pause is one reason
// among those Pause can hold, so togglePause() touches no other, and it is released as soon as the
// phase is no longer Playing.
GameMenu::GameMenu(QWidget& window, Pause& pause, const GamePhase& phase, Actions actions)
    : QObject(&window), window_(window), pause_(pause), phase_(phase), actions_(std::move(actions))
{
    // A pause of the player's own ends with the game it paused.
    connect(&phase_, &GamePhase::changed, this, [this](Phase now) {
        if (now != Phase::Playing) pause_.release(Pause::Reason::Player);
    });
    new WindowKeys(window_, *this);
}

bool GameMenu::playing() const { return phase_.phase() == Phase::Playing; }

void GameMenu::togglePause()
{
    // Releasing comes first and needs no running game; a new pause is held only while one is being
    // played.
    if (pause_.heldFor(Pause::Reason::Player)) {
        pause_.release(Pause::Reason::Player);
    } else if (playing()) {
        pause_.hold(Pause::Reason::Player);
    }
}

void GameMenu::addFirst(ContextMenu& menu)
{
    // F10 opens this menu, so until addFirst has run the key is consumed without effect.
    menu_ = &menu;
    // Runs anew at every opening, so the tick and the enabled state below are those of that
    // moment.
    menu.addSection([this](QMenu& shown) {
        QAction* fresh = shown.addAction(QCoreApplication::translate("GameMenu", "新しいゲーム"), this,
                                         [this] { actions_.newGame(); });
        // The entry lives only while the menu is open; with the menu closed, take() answers the
        // same keys, so the two must be kept in step.
        fresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        QAction* pause =
            shown.addAction(QCoreApplication::translate("GameMenu", "一時停止"), this, [this] { togglePause(); });
        pause->setShortcut(QKeySequence(Qt::Key_Pause));
        pause->setCheckable(true);
        pause->setChecked(pause_.heldFor(Pause::Reason::Player));
        pause->setEnabled(playing());
    });
}

void GameMenu::addLast(ContextMenu& menu)
{
    menu.addSection([this](QMenu& shown) {
        QAction* help =
            shown.addAction(QCoreApplication::translate("GameMenu", "ヘルプ"), this, [this] { actions_.help(); });
        help->setShortcut(QKeySequence(Qt::Key_F1));
        shown.addAction(QCoreApplication::translate("GameMenu", "このゲームについて"), this, [this] { about(); });
        QAction* quit =
            shown.addAction(QCoreApplication::translate("GameMenu", "終了"), &window_, [this] { window_.close(); });
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    });
}

void GameMenu::about()
{
    QMessageBox box(&window_);
    box.setWindowTitle(QCoreApplication::translate("GameMenu", "このゲームについて"));
    box.setIconPixmap(QApplication::windowIcon().pixmap(64));
    box.setText(
        QStringLiteral("<b>%1</b> %2")
            .arg(QCoreApplication::translate("GameMenu", "もこ-ぺりりん"), QCoreApplication::applicationVersion()));
    box.setInformativeText(QCoreApplication::translate(
        "GameMenu", "豚が木に登るのを手伝うゲームです。\nMIT ライセンスの自由なソフトウェアです。"));
    fitToZoom(box, window_);
    // Has to come before exec(), which does not return until the box is closed.
    pauseWhileOpen(box, pause_);
    box.exec();
}

bool GameMenu::take(const QKeyEvent& key)
{
    // The pad flag is dropped so that it does not count as a modifier in the exact comparisons
    // below; Ctrl+Shift+Q still does not quit.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && key.key() == Qt::Key_Q) {
        window_.close();
        return true;
    }
    if (mods == Qt::ControlModifier && key.key() == Qt::Key_N) {
        actions_.newGame();
        return true;
    }
    // Shift+F1 or Alt+F10, for instance, is not the menu's and goes on to the widgets.
    if (mods != Qt::NoModifier) return false;
    switch (key.key()) {
    case Qt::Key_F1: actions_.help(); return true;
    case Qt::Key_F10:
        // With no pointer position to go by, the menu opens at the window's top left corner.
        if (menu_) menu_->open(window_.mapToGlobal(QPoint(0, 0)));
        return true;
    case Qt::Key_Pause: togglePause(); return true;
    case Qt::Key_Escape:
        // In a window Escape pauses a game under way; full screen, it leaves
        // full screen first; paused, it is the player back (PauseOverlay).
        if (!playing() || pause_.held() || (actions_.fullScreen && actions_.fullScreen())) return false;
        pause_.hold(Pause::Reason::Player);
        return true;
    default: return false;
    }
}

bool GameMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // The same press may reach widgets later; acting on the native window alone keeps it from
    // counting twice.
    if (watched != window_.windowHandle()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key acts once: repeats of F1, F10 and Pause are consumed without reaching take(), so
    // holding Pause does not switch the pause on and off.
    if (event->type() == QEvent::KeyRelease || key->isAutoRepeat()) {
        // The release of a key the menu took is the menu's too.
        return key->key() == Qt::Key_F1 || key->key() == Qt::Key_F10 || key->key() == Qt::Key_Pause;
    }
    return take(*key);
}

}  // namespace moko
