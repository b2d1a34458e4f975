// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/command_line.h"
#include "platform/qt/destroyed_window.h"
#include "platform/qt/game_window.h"
#include "platform/qt/icon.h"
#include "platform/qt/identity.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Until the window system is reached, Qt's complaints are held back; if it
// cannot be reached Qt gives up with a fatal message, and the player gets one
// plain line instead of an abort.
QList<QByteArray> heldBack;

void startUpMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("moko-peririn: cannot open the game window: no display could be reached "
                   "(run it on a desktop, or set DISPLAY)\n",
                   stderr);
        std::_Exit(1);
    }
    heldBack.append(message.toLocal8Bit());
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto status = moko::answerCommandLine(arguments)) return *status;

    QApplication::setApplicationName(QString::fromLatin1(moko::identity::name));
    QApplication::setApplicationVersion(QString::fromLatin1(moko::identity::version));
    QApplication::setDesktopFileName(QString::fromLatin1(moko::identity::appId));
    qInstallMessageHandler(startUpMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QByteArray& message : heldBack) std::fprintf(stderr, "%s\n", message.constData());

    QApplication::setWindowIcon(moko::gameIcon());
    moko::GameWindow window;
    const moko::DestroyedWindowWatch watch(window);
    window.show();
    return app.exec();
}
