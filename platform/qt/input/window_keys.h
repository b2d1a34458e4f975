// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace moko {

// Lets `filter` see the window's keys before whichever of its widgets holds
// the keyboard (the buttons take every key), without watching every event
// of the process: it is installed on the window's native window, which the
// window system hands keys to first, and again whenever that is made anew.
class WindowKeys : public QObject {
public:
    WindowKeys(QWidget& window, QObject& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchNative();

    QWidget& window_;
    QObject& filter_;
};

}  // namespace moko
