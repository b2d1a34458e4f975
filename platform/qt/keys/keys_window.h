// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/qt/keys/answer_keys.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace moko {

// The Keys window: one more key for each direction besides its arrow. The
// player clicks a direction's key and presses the key to use; Escape cancels
// that. A modifier, a key that never reaches the game, or a key that is
// already another direction's is refused, and a line says why. Ready choices
// set the common layouts at once; another button puts back the arrows alone.
// OK keeps what the window shows, Cancel (or Escape) leaves it as it was.
class KeysWindow : public QDialog {
    Q_OBJECT

public:
    explicit KeysWindow(const KeyMap& map, QWidget* parent = nullptr);

    const KeyMap& map() const { return map_; }
    // The direction waiting for its key, if any.
    std::optional<Direction> capturing() const { return capturing_; }
    void capture(Direction direction);
    // The line that says why the last key was refused; empty when none was.
    QString refusal() const;

    // The ready choices, in the order of their buttons.
    enum class Layout { Wasd, Hjkl, NumberPad };
    void choose(Layout layout);
    void arrowsAlone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take(int key, Qt::KeyboardModifiers modifiers);
    void stopCapturing();
    void showMap();
    // The Keys window grows by the height of the refusal's line.
    void growForTheLine();
    static QString directionName(Direction direction);

    KeyMap map_;
    std::optional<Direction> capturing_;
    std::array<QPushButton*, 4> keyButtons_{};
    QLabel* said_ = nullptr;
};

}  // namespace moko
