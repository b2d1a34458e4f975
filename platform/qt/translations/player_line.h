// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/files.h"

#include <QByteArray>
#include <QString>

namespace moko {

// A line to the player on standard error, in the locale's encoding, after the
// game's name (files::sayOnStandardError). Every line of the game's own goes
// through this; outside text in it is quoted with files::quoted, or
// files::quotedReason for a library's message.
inline void sayToPlayer(const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    files::sayOnStandardError(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace moko
