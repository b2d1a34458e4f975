// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/phase.h"

#include <QObject>

namespace moko {

// The game's phase, with a signal when it changes.
class GamePhase : public QObject, public PhaseFollower {
    Q_OBJECT

public:
    using QObject::QObject;

    void heard(const GameEvent& event) override;

signals:
    void changed(moko::Phase now);
};

}  // namespace moko
