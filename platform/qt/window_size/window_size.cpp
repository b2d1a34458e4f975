// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/window_size/window_size.h"

#include "platform/qt/context_menu/context_menu.h"
#include "platform/qt/drawing/pixel_art.h"
#include "platform/qt/window_size/x11_ratio.h"
#include "platform/qt/zoom/zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace moko {

namespace {

constexpr int zoomsOffered = 4;
// A drag of the frame resizes the window many times a second; the size it
// ends at is kept once no resize has come for this long.
constexpr std::chrono::milliseconds settleTime(500);

}  // namespace

WindowSize::WindowSize(QWidget& window, GameSettings settings)
    : QObject(&window), window_(window), settings_(std::move(settings))
{
    window_.setMinimumSize(Zoom::scene());
    restore();
    window_.installEventFilter(this);
    settled_.setSingleShot(true);
    settled_.setInterval(settleTime);
    connect(&settled_, &QTimer::timeout, this, &WindowSize::keepSettledSize);
}

int WindowSize::firstZoom(QSize available) { return Zoom::fitting(available * 2 / 3); }

int WindowSize::largestZoom(QSize available) { return Zoom::fitting(available); }

QSize WindowSize::atZoom(int zoom, double ratio)
{
    const QSize scene = Zoom::scene() * zoom;
    return QSize(static_cast<int>(std::ceil(scene.width() / ratio)), static_cast<int>(std::ceil(scene.height() / ratio)));
}

QSize WindowSize::available() const
{
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    if (!screen) return Zoom::scene();
    return devicePixels(screen->availableGeometry().size(), screen->devicePixelRatio());
}

void WindowSize::restore()
{
    const double ratio = window_.devicePixelRatioF();
    const std::optional<QSize> kept = settings_.windowSize();
    // A size kept on a larger screen is brought back onto this one.
    const QSize space = devicePixels(available(), 1 / ratio);
    window_.resize(kept ? kept->boundedTo(space).expandedTo(Zoom::scene()) : atZoom(firstZoom(available()), ratio));
    switch (settings_.windowState()) {
    case GameSettings::WindowState::Maximised: window_.setWindowState(Qt::WindowMaximized); break;
    case GameSettings::WindowState::FullScreen: window_.setWindowState(Qt::WindowFullScreen); break;
    case GameSettings::WindowState::Normal: break;
    }
}

void WindowSize::showAtZoom(int zoom)
{
    window_.showNormal();
    window_.resize(atZoom(zoom, window_.devicePixelRatioF()));
    tellTheWindowManager();
}

void WindowSize::setFullScreen(bool on)
{
    if (on) {
        window_.showFullScreen();
    } else {
        window_.showNormal();
        tellTheWindowManager();
    }
}

void WindowSize::addTo(ContextMenu& menu)
{
    menu.addSection([this](QMenu& shown) {
        const int largest = std::min(zoomsOffered, largestZoom(available()));
        const int current = Zoom::fitting(devicePixels(window_.size(), window_.devicePixelRatioF()));
        const bool plain = !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        for (int zoom = 1; zoom <= largest; ++zoom) {
            QAction* action = shown.addAction(QStringLiteral("%1×").arg(zoom), this, [this, zoom] { showAtZoom(zoom); });
            action->setCheckable(true);
            action->setChecked(plain && zoom == current && window_.size() == atZoom(zoom, window_.devicePixelRatioF()));
        }
        QAction* full = shown.addAction(QCoreApplication::translate("WindowSize", "全画面表示"), this, [this](bool on) { setFullScreen(on); });
        full->setCheckable(true);
        full->setChecked(window_.isFullScreen());
    });
}

GameSettings::WindowState WindowSize::state() const
{
    return window_.isFullScreen()  ? GameSettings::WindowState::FullScreen
           : window_.isMaximized() ? GameSettings::WindowState::Maximised
                                   : GameSettings::WindowState::Normal;
}

// The size is kept once a drag has settled and the state as soon as it
// changes, so that a game ended by a signal (a logout) loses neither.
bool WindowSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_) return false;
    switch (event->type()) {
    case QEvent::Show:
        // Once the window is on the screen, after Qt has written its own hints.
        QTimer::singleShot(0, this, [this] { tellTheWindowManager(); });
        break;
    case QEvent::Resize: settled_.start(); break;
    case QEvent::WindowStateChange:
        if (!window_.isMinimized()) settings_.setWindowState(state());
        break;
    case QEvent::Close:
        settled_.stop();
        settings_.setWindow(window_.normalGeometry().size(), state());
        break;
    default: break;
    }
    return false;
}

void WindowSize::keepSettledSize()
{
    if (window_.windowState() == Qt::WindowNoState && window_.isVisible()) settings_.setWindowSize(window_.size());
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
