// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/own_window.h"

#include "platform/qt/play/pause.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace moko {

namespace {

// Listens to a window's show and hide events and passes them to the pause as pairs of
// windowOpened() and windowClosed(). open_ drops repeats, and the destructor closes a pair still
// open when the window ends.
class OpenWatch : public QObject {
public:
    OpenWatch(QWidget& window, Pause& pause) : QObject(&window), pause_(&pause)
    {
        window.installEventFilter(this);
        // A window already on screen has had its Show event before the filter was installed.
        if (window.isVisible()) setOpen(true);
    }
    ~OpenWatch() override { setOpen(false); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) setOpen(true);
        if (event->type() == QEvent::Hide) setOpen(false);
        return false;
    }

private:
    void setOpen(bool open)
    {
        if (open == open_ || !pause_) return;
        open_ = open;
        if (open) {
            pause_->windowOpened();
        } else {
            pause_->windowClosed();
        }
    }

    QPointer<Pause> pause_;
    bool open_ = false;
};

}  // namespace

// The window owns the watch as its parent and deletes it.
void pauseWhileOpen(QWidget& window, Pause& pause) { new OpenWatch(window, pause); }

}  // namespace moko
