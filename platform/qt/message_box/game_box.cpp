// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/message_box/game_box.h"

#include "platform/qt/input/box_keyboard.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>

namespace moko {

void showGameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face, const bool& closing)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, window,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::NonModal);
    box.setFont(face);
    // Wide enough for a title bar, with its own bolder font and its buttons,
    // to show the whole title.
    const int titleWidth = QFontMetrics(QGuiApplication::font()).horizontalAdvance(box.windowTitle());
    box.setStyleSheet(QStringLiteral("QLabel { min-width: %1px; }").arg(titleWidth * 6 / 5 + 100));
    box.setDefaultButton(QMessageBox::Ok);
    bool closed = false;
    QObject::connect(&box, &QDialog::finished, &box, [&closed] { closed = true; });
    const BoxKeyboard keyboard(window, &box);
    box.show();
    // A box of its size alone: nothing to maximise.
    box.setFixedSize(box.size());
    box.activateWindow();
    while (!closed && !closing) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace moko
