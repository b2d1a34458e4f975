// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/drawing/pool_threads.h"

#include <QThreadPool>

namespace moko {

void endPoolThreadsWhenIdle() { QThreadPool::globalInstance()->setExpiryTimeout(0); }

}  // namespace moko
