// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace moko {

// Holds the game's clock while the player cannot play: the window is no
// longer the active one, or the controller in use was pulled out. Each reason
// is held and released on its own; the clock runs again once none is left.
class Pause : public QObject {
    Q_OBJECT

public:
    enum class Reason { Away, ControllerGone };

    using QObject::QObject;

    void hold(Reason reason);
    void release(Reason reason);
    bool held() const { return reasons_ != 0; }

signals:
    // The clock stops (true) or runs again (false).
    void changed(bool held);

private:
    static unsigned bit(Reason reason) { return 1u << static_cast<unsigned>(reason); }
    unsigned reasons_ = 0;
};

}  // namespace moko
