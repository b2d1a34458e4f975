// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/text/line_breaks.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace moko {

// Controls where a wrapped text may break: unbroken() fills each break Qt finds inside a phrase,
// and breakingOnlyAtSpaces() applies it to each run between spaces.
QString unbroken(const QString& phrase)
{
    constexpr QChar wordJoiner(0x2060);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, phrase);
    QString joined;
    qsizetype from = 0;
    // The boundary at the end is left out: 最高 has one at 1 and one at 2, and gets a single joiner,
    // after 最.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < phrase.size(); at = breaks.toNextBoundary()) {
        joined += QStringView(phrase).mid(from, at - from);
        joined += wordJoiner;
        from = at;
    }
    joined += QStringView(phrase).mid(from);
    // Qt breaks after a space whatever follows it.
    return joined.replace(QLatin1Char(' '), QChar(0x00a0));
}

QString breakingOnlyAtSpaces(const QString& text)
{
    // Empty runs are kept, so double spaces survive the join.
    QStringList runs = text.split(QLatin1Char(' '));
    for (QString& run : runs) run = unbroken(run);
    return runs.join(QLatin1Char(' '));
}

}  // namespace moko
