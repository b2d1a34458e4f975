// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/keys/key_name.h"

#include <QKeySequence>

namespace moko {

// Converts between a key and its portable Qt name, which does not depend on the player's language.
// Reading is strict: empty or over-long names, sequences such as "Ctrl+K, Ctrl+C" and modifiers
// other than the pad's are refused, so "Num+8" passes and "Shift+W" does not.
std::optional<QKeyCombination> keyNamed(std::string_view name)
{
    if (name.empty() || name.size() > 32) return std::nullopt;
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), QKeySequence::PortableText);
    if (sequence.count() != 1) return std::nullopt;
    const QKeyCombination key = sequence[0];
    if (key.key() == Qt::Key_unknown || (key.keyboardModifiers() & ~Qt::KeypadModifier)) return std::nullopt;
    return key;
}

std::string keyName(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
}

}  // namespace moko
