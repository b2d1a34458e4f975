// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/input/keyboard_focus.h"
#include "platform/qt/text/time_label.h"
#include "screen/element.h"

#include <QRect>

class QWidget;

namespace moko {

class Button;
class Panel;

// The layout table's real widgets on the game's window: START, 遊び方 (how
// to play), and the help panel with its Back button (戻る), in the table's
// keyboard order; and the time label, which the window paints. The pictures
// are the scene's (ZoomedScene).
class LayoutWidgets {
public:
    explicit LayoutWidgets(QWidget& window);

    Panel& helpPanel() const { return *helpPanel_; }
    Button& backButton() const { return *back_; }
    Button& howToPlayButton() const { return *howToPlay_; }
    Button& startButton() const { return *start_; }
    TimeLabel& timeLabel() { return timeLabel_; }
    const TimeLabel& timeLabel() const { return timeLabel_; }

    // The widget a layout element stands for; null for the pictures, the
    // time label, the timer and the window itself.
    QWidget* find(Element element) const;

    // Shows or hides an element's widget as the rules ask, and moves the
    // keyboard where it belongs.
    void showOrHide(Element element, bool visible);

private:
    Panel* helpPanel_ = nullptr;
    Button* back_ = nullptr;
    Button* howToPlay_ = nullptr;
    Button* start_ = nullptr;
    TimeLabel timeLabel_;
    KeyboardFocus focus_;
};

}  // namespace moko
