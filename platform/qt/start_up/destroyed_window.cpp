// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/start_up/destroyed_window.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace moko {

// Listens to the native events of the whole application and queues a close when the X server
// reports this window destroyed. The application object must exist before the watch is made and
// until it is gone.
DestroyedWindowWatch::DestroyedWindowWatch(QWidget& window) : window_(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Only under this type does `message` point to an xcb event, which the casts below rely on.
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 145 & 127 is 17, the destroy notice,
    // either way.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // internalWinId() is 0 without a native window, where winId() would create one.
    if (window_.internalWinId() && destroyed->window == window_.internalWinId()) {
        // Not from inside the window system's event handling: once it is done.
        QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace moko
