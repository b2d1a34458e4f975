// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/input/keyboard_focus.h"
#include "screen/element.h"

#include <QRect>

class QLabel;
class QWidget;

namespace moko {

class Button;
class Panel;

// The layout table's real widgets on the game's window: START, 遊び方 (how
// to play), the time label, and the help panel with its Back button (戻る),
// in the table's keyboard order. The pictures are the scene's (ZoomedScene).
class LayoutWidgets {
public:
    explicit LayoutWidgets(QWidget& window);

    Panel& helpPanel() const { return *helpPanel_; }
    Button& backButton() const { return *back_; }
    Button& howToPlayButton() const { return *howToPlay_; }
    Button& startButton() const { return *start_; }
    QLabel& timeLabel() const { return *timeLabel_; }
    // Shows `text` in the time label; gives where the window must repaint,
    // empty when the label already showed it.
    QRect setTime(const QString& text) const;

    // The widget a layout element stands for; null for the pictures, the
    // timer and the window itself.
    QWidget* find(Element element) const;

    // Shows or hides an element's widget as the rules ask, and moves the
    // keyboard where it belongs.
    void showOrHide(Element element, bool visible);

private:
    Panel* helpPanel_ = nullptr;
    Button* back_ = nullptr;
    Button* howToPlay_ = nullptr;
    Button* start_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    KeyboardFocus focus_;
};

}  // namespace moko
