// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/window_size/window_size.h"

#include "platform/qt/drawing/pixel_art.h"
#include "platform/qt/drawing/zoom.h"
#include "platform/qt/input/window_keys.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/window_size/x11_ratio.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace moko {

namespace {

// Until the window manager has framed the window: a title bar and thin borders.
const QSize frameGuess(10, 40);
constexpr int settleMs = 400;

bool plain(const QWidget& window)
{
    return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

}  // namespace

WindowSize::WindowSize(QWidget& window, GameSettings& settings) : QObject(&window), window_(window), settings_(settings)
{
    window_.setMinimumSize(Zoom::scene());
    settling_.setSingleShot(true);
    settling_.setInterval(settleMs);
    connect(&settling_, &QTimer::timeout, this, &WindowSize::settled);
    restore();
    // On the window alone, not the whole application, which would pass every
    // event of the process through here; its keys before any of its widgets.
    window_.installEventFilter(this);
    new WindowKeys(window_, *this);
}

int WindowSize::firstZoom(QSize available, QSize frame)
{
    const QSize two = Zoom::scene() * 2 + frame;
    const bool twoFits = two.width() * 100 <= available.width() * 85 && two.height() * 100 <= available.height() * 85;
    const int third = Zoom::fitting(available * 2 / 3);
    return std::min(twoFits ? std::max(2, third) : third, largestZoom(available, frame));
}

int WindowSize::largestZoom(QSize available, QSize frame) { return Zoom::fitting(available - frame); }

QSize WindowSize::atZoom(int zoom, double ratio) { return independentPixels(Zoom::scene() * zoom, ratio); }

QSize WindowSize::available() const
{
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return Zoom::scene();
    return devicePixels(screen->availableGeometry().size(), screen->devicePixelRatio());
}

QSize WindowSize::frame() const
{
    if (!window_.isVisible()) return frameGuess;
    const QSize drawn = window_.frameGeometry().size() - window_.size();
    return devicePixels(drawn, window_.devicePixelRatioF());
}

QSize WindowSize::largest() const { return atZoom(largestZoom(available(), frame()), window_.devicePixelRatioF()); }

void WindowSize::restore()
{
    const double ratio = window_.devicePixelRatioF();
    const std::optional<QSize> kept = settings_.windowSize();
    // A size kept on a larger screen is brought onto this one.
    normal_ =
        kept ? kept->boundedTo(largest()).expandedTo(Zoom::scene()) : atZoom(firstZoom(available(), frame()), ratio);
    window_.resize(normal_);
    switch (settings_.windowState()) {
    case GameSettings::WindowState::Maximised: window_.setWindowState(Qt::WindowMaximized); break;
    case GameSettings::WindowState::FullScreen: window_.setWindowState(Qt::WindowFullScreen); break;
    case GameSettings::WindowState::Normal: break;
    }
}

bool WindowSize::fullScreen() const { return window_.isFullScreen(); }

void WindowSize::showAtZoom(int zoom)
{
    window_.showNormal();
    window_.resize(atZoom(zoom, window_.devicePixelRatioF()));
    tellTheWindowManager();
}

void WindowSize::setFullScreen(bool on)
{
    // Only the full-screen bit changes: a maximised window goes back to
    // maximised, as after the window manager's own full screen.
    const Qt::WindowStates others = window_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized);
    if (on) {
        letTheWindowManagerFill();
        window_.setWindowState(others | Qt::WindowFullScreen);
    } else {
        window_.setWindowState(others);
        fitTheScreen();
    }
    window_.setVisible(true);
}

// A largest size, steps or an aspect would keep the window manager from
// covering the work area or the screen: most window managers bind a maximised
// window by them, and some a full-screen one too.
void WindowSize::letTheWindowManagerFill()
{
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QWindow* native = window_.windowHandle();
    if (!native) return;
    native->setSizeIncrement(QSize());
    native->setBaseSize(QSize());
    if (window_.isVisible()) setAspect(window_, QSize());
}

// A plain window at most the largest zoom that fits. It is not told to the
// window manager as a largest size: openbox binds its maximise and full
// screen by that, and xfwm4 offers no maximise at all. A drag past it is
// brought back once it settles.
void WindowSize::fitTheScreen()
{
    if (!plain(window_)) return;
    const QSize most = largest();
    if (window_.width() > most.width() || window_.height() > most.height())
        window_.resize(window_.size().boundedTo(most));
    tellTheWindowManager();
}

void WindowSize::addTo(ContextMenu& menu)
{
    menu.addSection([this](QMenu& shown) {
        const int fits = largestZoom(available(), frame());
        const int current = Zoom::fitting(devicePixels(window_.size(), window_.devicePixelRatioF()));
        for (int zoom = 1; zoom <= fits; ++zoom) {
            QAction* action =
                shown.addAction(QStringLiteral("%1×").arg(zoom), this, [this, zoom] { showAtZoom(zoom); });
            action->setCheckable(true);
            action->setChecked(plain(window_) && zoom == current);
        }
        QAction* full = shown.addAction(QCoreApplication::translate("WindowSize", "全画面表示"), this,
                                        [this](bool on) { setFullScreen(on); });
        full->setShortcut(QKeySequence(Qt::Key_F11));
        full->setCheckable(true);
        full->setChecked(window_.isFullScreen());
    });
}

// Kept once a resize has settled, so that a drag is kept when it ends and a
// maximised size reported before the state that explains it is not.
void WindowSize::settled()
{
    const QSize most = largest();
    if (plain(window_) && window_.isVisible() && (window_.width() > most.width() || window_.height() > most.height())) {
        fitTheScreen();
        return;  // kept once the size brought back settles
    }
    if (plain(window_) && window_.width() <= most.width() && window_.height() <= most.height())
        normal_ = window_.size();
    const GameSettings::WindowState state = window_.isFullScreen()  ? GameSettings::WindowState::FullScreen
                                            : window_.isMaximized() ? GameSettings::WindowState::Maximised
                                                                    : GameSettings::WindowState::Normal;
    settings_.setWindow(normal_, state);
#ifdef __GLIBC__
    // The pictures and fonts of the zooms passed through are gone; let the
    // system have their memory back.
    malloc_trim(0);
#endif
}

bool WindowSize::fullScreenKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_F11) return true;
    return key.key() == Qt::Key_Escape && window_.isFullScreen() && !(escapeTaken_ && escapeTaken_());
}

bool WindowSize::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Before whichever of the window's widgets holds the keyboard; the buttons take every key.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched != window_.windowHandle() || !fullScreenKey(*key)) return false;
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) toggleFullScreen();
        return true;
    }
    if (watched != &window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        // Once the window is on the screen, after Qt has written its own hints
        // and the window manager has framed it.
        QTimer::singleShot(0, this, [this] { fitTheScreen(); });
        QTimer::singleShot(settleMs, this, [this] { fitTheScreen(); });
        break;
    case QEvent::Resize: settling_.start(); break;
    case QEvent::Move:
        if (plain(window_) && window_.isVisible() && window_.width() <= largest().width())
            placed_ = window_.geometry().topLeft();
        break;
    case QEvent::WindowStateChange:
        // Before the window is shown no window manager has a say: the size is the plain one.
        if (!window_.isVisible() && !plain(window_)) normal_ = window_.size().boundedTo(largest());
        // Asked by the window manager itself, too: its maximise and its full screen fill.
        if (window_.isMaximized() || window_.isFullScreen()) letTheWindowManagerFill();
        // Back from maximised or full screen, the plain size is the one kept,
        // whatever sizes the window manager passes through on the way back.
        if ((static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
            plain(window_) && window_.isVisible()) {
            for (int delay : {0, settleMs}) {
                QTimer::singleShot(delay, this, [this, back = normal_, place = placed_] {
                    if (!plain(window_)) return;
                    normal_ = back.boundedTo(largest());
                    window_.resize(normal_);
                    // Where its inside stood: window managers differ on what a frame's place means.
                    if (!place.isNull() && window_.geometry().topLeft() != place)
                        window_.move(window_.pos() + place - window_.geometry().topLeft());
                });
            }
        }
        QTimer::singleShot(0, this, [this] { fitTheScreen(); });
        settling_.start();
        break;
    case QEvent::Close:
        if (settling_.isActive()) {
            settling_.stop();
            settled();
        }
        break;
    default: break;
    }
    return false;
}

// The steps: one zoom at a time from nothing, at the scene's aspect. They
// count Qt's device-independent pixels: at a desktop scale a zoom step is no
// whole number of them, so there the window grows freely and the margins
// take up the rest.
void WindowSize::tellTheWindowManager()
{
    QWindow* native = window_.windowHandle();
    if (window_.devicePixelRatioF() != 1 || !native || !window_.isVisible()) return;
    native->setBaseSize(QSize(0, 0));
    native->setSizeIncrement(Zoom::scene());
    setAspect(window_, Zoom::scene());
}

}  // namespace moko
