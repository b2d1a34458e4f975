// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/drawing/panel.h"
#include "platform/qt/game_window.h"

namespace moko {

// What tests and benchmarks look at and set inside the game's window.
class WindowInsides {
public:
    explicit WindowInsides(GameWindow& window) : window_(window) {}

    Form1& form() const { return window_.form_; }
    const QTimer& timer() const { return window_.clock_.timer(); }
    // An element's widget; null for a picture, the timer and the window itself.
    QWidget* widget(Element element) const { return window_.widgets_.find(element); }
    const TimeLabel& timeLabel() const { return window_.widgets_.timeLabel(); }
    // Where a picture element is painted, in the table's pixels.
    QRect pictureRect(Element element) const { return window_.scene_.place(element); }
    const TextLayer& text() const { return window_.text_; }
    const TextLayer& panelText() const { return window_.panelText(); }
    // The whole zoom the scene is drawn at.
    int zoom() const { return window_.scene_.zoom().factor(); }
    // The window as the rules see it.
    Surface& surface() const { return window_; }
    // Whether a slide is shown as it happens (on by default).
    void setSlidePacing(bool on) const { window_.turn_.setSlidePacing(on); }

private:
    GameWindow& window_;
};

}  // namespace moko
