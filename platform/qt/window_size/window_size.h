// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/settings/game_settings.h"

#include <QObject>
#include <QSize>
#include <QTimer>

class QScreen;
class QWidget;

namespace moko {

class ContextMenu;

// How large the game's window is: on the first start, the largest whole zoom
// that takes at most two thirds of the screen; afterwards, the size and state
// (maximised, full screen) the player left it in. The window stays resizable,
// no smaller than the scene at zoom 1, and on X11 it tells the window manager
// its steps, so that dragging its frame snaps to whole zooms.
class WindowSize : public QObject {
public:
    // Sizes `window` before it is shown, and keeps its size and state as they change.
    WindowSize(QWidget& window, GameSettings settings = {});

    // The largest whole zoom at which the scene takes at most two thirds of
    // `available` device pixels (the screen without its panels); at least 1.
    static int firstZoom(QSize available);
    // The largest whole zoom at which the window fits `available` device pixels.
    static int largestZoom(QSize available);
    // The window's size, in Qt's device-independent pixels, that shows the
    // scene at `zoom` without margins, on a screen of `ratio` device pixels to each.
    static QSize atZoom(int zoom, double ratio);

    // Shows the window as a plain window at `zoom`.
    void showAtZoom(int zoom);
    void setFullScreen(bool on);

    // The section of the window's context menu: 1x to 4x, those that fit the
    // screen, and full screen.
    void addTo(ContextMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize available() const;  // of the window's screen, in device pixels
    void restore();
    GameSettings::WindowState state() const;
    void keepSettledSize();
    void tellTheWindowManager();

    QWidget& window_;
    GameSettings settings_;
    QTimer settled_;
};

}  // namespace moko
