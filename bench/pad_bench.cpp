// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// What a game controller costs: loading SDL once one is plugged in (time,
// memory, threads), and the time from a press on the pad to the rules'
// Form_KeyDown while a game runs. SDL's virtual controller is the pad, on
// Qt's offscreen platform.

#include "platform/qt/game_window.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/sdl/controllers.h"
#include "tests/controller/virtual_pad.h"
#include "tests/support/window_insides.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

qsizetype threads()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

void waitFor(const std::function<bool()>& done)
{
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Notes when an arrow key reaches the window: the rules' Form_KeyDown runs next.
class KeyClock : public QObject {
public:
    QElapsedTimer clock;
    qint64 at = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) at = clock.nsecsElapsed();
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int presses = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    moko::GameWindow window;
    window.show();
    window.activateWindow();
    waitFor([&] { return QApplication::activeWindow() == &window; });
    moko::Pause pause;
    QTemporaryDir none;
    moko::Controllers controllers(window, pause, {none.path(), none.path()});

    const long rssBefore = rssKiB();
    const qsizetype threadsBefore = threads();
    QElapsedTimer clock;
    clock.start();
    controllers.openSdlNow();
    const double loadMs = clock.nsecsElapsed() / 1e6;
    const long rssLoaded = rssKiB();
    clock.restart();
    VirtualPad pad;
    waitFor([&] { return controllers.openCount() == 1; });
    const double openMs = clock.nsecsElapsed() / 1e6;
    std::printf("SDL load + init: %.1f ms, RSS +%ld KiB, threads %lld -> %lld\n", loadMs, rssLoaded - rssBefore,
                static_cast<long long>(threadsBefore), static_cast<long long>(threads()));
    std::printf("controller plugged in -> open: %.1f ms, RSS +%ld KiB in all\n", openMs, rssKiB() - rssBefore);

    inside(window).form().START_Click();
    const_cast<QTimer&>(inside(window).timer()).stop();  // the arrow stays up as set
    KeyClock keys;
    keys.clock.start();
    window.installEventFilter(&keys);
    std::vector<double> latencies;
    for (int i = 0; i < presses; ++i) {
        inside(window).form().ypos = 150;
        inside(window).form().count = 30;
        inside(window).form().dir = 0;
        // At a random moment against the reading of the pad's events.
        bool waited = false;
        QTimer::singleShot(static_cast<int>(QRandomGenerator::global()->bounded(1, 20)), Qt::PreciseTimer, &window,
                           [&] { waited = true; });
        waitFor([&] { return waited; });
        keys.at = -1;
        const qint64 pressed = keys.clock.nsecsElapsed();
        pad.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        waitFor([&] { return keys.at >= 0; });
        latencies.push_back((keys.at - pressed) / 1e6);
        if (inside(window).form().ypos != 140) std::fprintf(stderr, "the press was not judged as Left\n");
        // The virtual pad reports its state when read: the release must be
        // read before the next press, or the two are never seen.
        pad.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        bool released = false;
        QTimer::singleShot(2 * moko::Controllers::pollMilliseconds, Qt::PreciseTimer, &window,
                           [&] { released = true; });
        waitFor([&] { return released; });
    }
    std::ranges::sort(latencies);
    const auto at = [&](double share) { return latencies[static_cast<std::size_t>(share * (latencies.size() - 1))]; };
    std::printf(
        "pad press -> Form_KeyDown over %d presses: median %.2f ms, p99 %.2f ms, max %.2f ms (read every %d ms)\n",
        presses, at(0.5), at(0.99), latencies.back(), moko::Controllers::pollMilliseconds);
    return 0;
}
