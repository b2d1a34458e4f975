// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/play/pause.h"

namespace moko {

// Keeps the held reasons as bits of one mask and signals only when it leaves or returns to zero,
// however many reasons overlap.
void Pause::hold(Reason reason)
{
    const bool was = held();
    reasons_ |= bit(reason);
    if (!was) emit changed(true);
}

void Pause::release(Reason reason)
{
    if (!(reasons_ & bit(reason))) return;
    reasons_ &= ~bit(reason);
    if (!held()) emit changed(false);
}

void Pause::windowOpened()
{
    if (windowsOpen_++ == 0) hold(Reason::OwnWindow);
}

void Pause::windowClosed()
{
    // An unmatched close leaves the count at 0.
    if (windowsOpen_ > 0 && --windowsOpen_ == 0) release(Reason::OwnWindow);
}

}  // namespace moko
