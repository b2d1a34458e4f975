// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/input/input_hold.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace moko {

namespace {

bool isPlayerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

}  // namespace

InputHold::~InputHold() { stop(); }

void InputHold::start()
{
    if (holding_) return;
    holding_ = true;
    ++holdingCount_;
    QCoreApplication::instance()->installEventFilter(this);
}

void InputHold::stop()
{
    if (!holding_) return;
    holding_ = false;
    --holdingCount_;
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputHold::release(bool deliver)
{
    stop();
    // Delivered from a list of its own: a key handed on may start a handler
    // that holds input again.
    std::vector<Held> held = std::exchange(held_, {});
    if (!deliver) return;
    for (Held& input : held) {
        if (input.window) QCoreApplication::sendEvent(input.window, input.event.get());
    }
}

// The window system hands input to a window (a QWindow) first, which passes
// it on to the widget under the pointer or with the keyboard: held there, the
// input later takes the same road.
bool InputHold::eventFilter(QObject* receiver, QEvent* event)
{
    if (!holding_ || !event->spontaneous() || !receiver->isWindowType() || !isPlayerInput(event->type())) {
        return false;
    }
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

}  // namespace moko
