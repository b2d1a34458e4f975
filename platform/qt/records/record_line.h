// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace moko::records {

// A few words in the scene's free space, right of the treetop between the
// score line and the time label, where nothing of the game is ever drawn:
// the place a game took in its speed's ten best. It takes no clicks and no
// keys, and follows the scene's zoom.
class RecordLine : public QLabel {
public:
    explicit RecordLine(QWidget& window);

    void say(const QString& text);

    // The free space, in the scene's own pixels (the window at zoom 1).
    static QRect freeSpace();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget& window_;
};

}  // namespace moko::records
