// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/dialogs/game_box.h"
#include "platform/qt/game_window.h"
#include "tests/support/window_insides.h"

#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The game's window as the window tests meet it: shown, and active when
// asked, with slides not paced (they then take no time). Null when it never
// came up.
inline std::unique_ptr<moko::GameWindow> openWindow(bool active = false)
{
    auto window = std::make_unique<moko::GameWindow>();
    inside(*window).setSlidePacing(false);
    window->show();
    if (active) window->activateWindow();
    const bool up = active ? QTest::qWaitForWindowActive(window.get()) : QTest::qWaitForWindowExposed(window.get());
    return up ? std::move(window) : nullptr;
}

// Runs `check` as soon as the window's message box is open (a game's end):
// the box waits inside the rules' handler.
inline void whenTheBoxOpens(moko::GameWindow& window, std::function<void(moko::GameBox*)> check)
{
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, check] {
        auto* box = window.findChild<moko::GameBox*>();
        if (!box || !box->isVisible()) return;
        poll->deleteLater();
        poll->stop();
        check(box);
    });
    poll->start(10);
}
