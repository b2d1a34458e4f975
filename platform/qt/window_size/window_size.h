// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/settings/game_settings.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace moko {

class ContextMenu;

// How large the game's window is: on the first start, a whole zoom that
// suits the screen (see firstZoom); afterwards, the size and state
// (maximised, full screen) the player left it in, kept as soon as a resize
// settles. The window stays resizable, no smaller than the scene at zoom 1;
// a plain window larger than the largest whole zoom that fits the screen's
// free area with the window manager's frame is brought back to it once the
// drag settles. On X11 it tells the window manager its steps, so that
// dragging its frame snaps to whole zooms.
//
// The kept size is the plain window's: a size seen while the window is
// maximised or full screen, or larger than a plain window may be, is never
// kept, in whatever order the window manager reports the state and the size.
//
// Maximised or full screen, by the game or by the window manager, the window
// drops every hint of the plain window (largest size, steps, aspect), so that
// it fills the work area or the screen; the scene is drawn at the largest
// whole zoom in the middle. Full screen left goes back to what was before it,
// maximised or plain, the plain window where it stood.
//
// F11 enters and leaves full screen and Escape leaves it, before the rules
// or a button see either, except where Escape means something else to the
// game (see escapeTakenWhen).
class WindowSize : public QObject {
public:
    // Sizes `window` before it is shown, and keeps its size.
    WindowSize(QWidget& window, GameSettings& settings);

    // The first start's zoom on a screen whose free area is `available`
    // device pixels, for a window manager's frame of `frame`: the largest
    // whole zoom that takes at most two thirds of it, but 2 where the window
    // at 2 with its frame takes at most 85 % of its width and of its height.
    static int firstZoom(QSize available, QSize frame = {});
    // The largest whole zoom at which the window with its frame fits `available`.
    static int largestZoom(QSize available, QSize frame = {});
    // The window's size, in Qt's device-independent pixels, that shows the
    // scene at `zoom` without margins, on a screen of `ratio` device pixels to each.
    static QSize atZoom(int zoom, double ratio);

    // Shows the window as a plain window at `zoom`.
    void showAtZoom(int zoom);
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!fullScreen()); }
    bool fullScreen() const;
    // Escape is left to the game while `taken` says so (the help page's way back).
    void escapeTakenWhen(std::function<bool()> taken) { escapeTaken_ = std::move(taken); }

    // The section of the window's context menu: every zoom that fits the
    // screen, the one shown ticked, and full screen.
    void addTo(ContextMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize available() const;  // of the window's screen, in device pixels
    QSize frame() const;      // the window manager's, in device pixels
    QSize largest() const;    // the largest plain window, device-independent
    void restore();
    void fitTheScreen();
    void settled();
    void tellTheWindowManager();
    void letTheWindowManagerFill();
    bool fullScreenKey(const QKeyEvent& key);

    QWidget& window_;
    GameSettings& settings_;
    QSize normal_;     // the plain window's size as last seen
    QPoint placed_;    // and where its inside stands on the screen
    QTimer settling_;  // a resize settles once this runs out
    std::function<bool()> escapeTaken_;
};

}  // namespace moko
