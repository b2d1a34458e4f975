// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/away_watch.h"

#include "platform/qt/play/pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace moko {

namespace {

xcb_connection_t* x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

// Whether the X server's keyboard focus is on a window of the game's.
bool focusIsOurs(xcb_connection_t* connection)
{
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply) return true;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    return focus > XCB_INPUT_FOCUS_POINTER_ROOT && QWidget::find(focus) != nullptr;
}

}  // namespace

AwayWatch::AwayWatch(QWidget& window, Pause& pause) : QObject(&window), window_(window), pause_(pause)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        active_ = state == Qt::ApplicationActive;
        update();
    });
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

AwayWatch::~AwayWatch()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Asked before every tick: each change it depends on has already held or
// released the pause as it came (the window's state is set with its event).
bool AwayWatch::present() const { return !pause_.heldFor(Pause::Reason::Away); }

bool AwayWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) update();
    return false;
}

bool AwayWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & 0x7f;
    if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT) return false;
    // As Qt counts them: a grab (a menu, the window manager's switcher) or a
    // focus moving inside the window is no change of window.
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB ||
        focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->detail == XCB_NOTIFY_DETAIL_INFERIOR) {
        return false;
    }
    if (kind == XCB_FOCUS_IN) {
        focusSeen_ = true;
        focusOurs_ = true;
    } else if (focusSeen_) {
        // The focus may have gone to another window of the game's (its box).
        if (xcb_connection_t* connection = x11()) focusOurs_ = focusIsOurs(connection);
    }
    update();
    return false;
}

void AwayWatch::update()
{
    if (!active_ || !focusOurs_ || window_.isMinimized()) {
        pause_.hold(Pause::Reason::Away);
    } else {
        pause_.release(Pause::Reason::Away);
    }
}

}  // namespace moko
