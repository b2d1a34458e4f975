// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/pause/away_watch.h"

#include "platform/qt/pause/pause.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace moko {

// Feeds two signs of absence, the application's state and the window's minimising, into update(),
// which weighs both afresh each time: restoring the window releases nothing while the application
// is still inactive.
AwayWatch::AwayWatch(QWidget& window, Pause& pause) : QObject(&window), window_(window), pause_(pause)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Hidden and suspended count as away just as inactive does.
        active_ = state == Qt::ApplicationActive;
        update();
    });
    window_.installEventFilter(this);
}

bool AwayWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) update();
    return false;
}

void AwayWatch::update()
{
    if (!active_ || window_.isMinimized()) {
        pause_.hold(Pause::Reason::Away);
    } else {
        pause_.release(Pause::Reason::Away);
    }
}

}  // namespace moko
