// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace moko {

// Where a wrapped label may break its lines. Japanese may break between any
// two characters, which cuts its words in two (最 | 高); these keep them whole.

// `phrase` that no line break splits: a word joiner (U+2060, unseen) at each
// place it could break, its spaces no-break spaces.
QString unbroken(const QString& phrase);

// `text` that breaks only at its spaces, each run between them unbroken.
QString breakingOnlyAtSpaces(const QString& text);

}  // namespace moko
