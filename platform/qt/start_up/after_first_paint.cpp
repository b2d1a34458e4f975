// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace moko {

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> then) : window_(window), then_(std::move(then))
{
    window_.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint) {
        window_.removeEventFilter(this);
        // The paint is about to run; what follows it waits for the next turn.
        QTimer::singleShot(0, this, then_);
    }
    return false;
}

}  // namespace moko
