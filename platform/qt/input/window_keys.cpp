// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/window_keys.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace moko {

WindowKeys::WindowKeys(QWidget& window, QObject& filter) : QObject(&filter), window_(window), filter_(filter)
{
    window_.installEventFilter(this);
    watchNative();
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)) watchNative();
    return false;
}

void WindowKeys::watchNative()
{
    // Installing twice moves the filter to the front; it is never run twice.
    if (QWindow* native = window_.windowHandle()) native->installEventFilter(&filter_);
}

}  // namespace moko
