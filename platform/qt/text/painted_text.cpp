// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/text/painted_text.h"

#include "platform/qt/text/text_layer.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace moko {

// Gives a painted surface a description a screen reader can read, by sorting the layer's lines by
// place and joining them with newlines.
void describePaintedText(QWidget* surface, const TextLayer& text, const QString& below)
{
    std::vector<const TextLayer::Line*> lines;
    for (const TextLayer::Line& line : text.lines()) lines.push_back(&line);
    // Sorts by y, then x; lines at the same place stay in the order written. Pointers are sorted,
    // so the layer's own painting order is untouched.
    std::ranges::stable_sort(lines, [](const auto* a, const auto* b) {
        return std::pair(a->at.y(), a->at.x()) < std::pair(b->at.y(), b->at.x());
    });
    QStringList reading;
    for (const TextLayer::Line* line : lines) reading.append(line->text);
    if (!below.isEmpty()) reading.append(below);
    const QString description = reading.join(QLatin1Char('\n'));
    // An unchanged description is not set again, as that would announce nothing new.
    if (surface->accessibleDescription() != description) surface->setAccessibleDescription(description);
}

}  // namespace moko
