// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

namespace moko {

// Holds the player's keys and clicks while a handler waits for time to pass
// (a slide being shown), and hands them on, in order, once the handler is
// over, so that none of them is judged in the middle of another. Everything
// else the window system sends goes through at once: paints, and above all
// the request to close the window, which Qt would otherwise count as user
// input and hold back with the keys.
class InputHold : public QObject {
public:
    ~InputHold() override;

    // While the returned guard lives, input to any window is held.
    class Holding {
    public:
        explicit Holding(InputHold& hold) : hold_(hold) { hold_.start(); }
        ~Holding() { hold_.stop(); }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;

    private:
        InputHold& hold_;
    };
    [[nodiscard]] Holding hold() { return Holding(*this); }

    // Delivers what was held, in order, or drops it when told to.
    void release(bool deliver);

    // Whether any window's input is held now: input made up by the game
    // itself (a controller's press) must wait as the player's keys do.
    static bool anyHolding() { return holdingCount_ > 0; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void start();
    void stop();

    struct Held {
        QPointer<QObject> window;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Held> held_;
    bool holding_ = false;
    static inline int holdingCount_ = 0;
};

}  // namespace moko
