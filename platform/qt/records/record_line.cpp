// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/records/record_line.h"

#include "platform/qt/drawing/zoom.h"

#include <QEvent>
#include <QFontMetrics>

namespace moko::records {

RecordLine::RecordLine(QWidget& window) : QLabel(&window), window_(window)
{
    setObjectName(QStringLiteral("recordLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(176, 0, 0));
    setPalette(colours);
    hide();
    window_.installEventFilter(this);
}

QRect RecordLine::freeSpace()
{
    // Below the score line (y 0, some 25 pixels high) and above the time
    // label (y 112), right of the treetop (which ends at x 174), clear of
    // the window's edge.
    return {182, 34, 76, 72};
}

void RecordLine::say(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    place();
    show();
}

void RecordLine::place()
{
    Zoom zoom;
    zoom.fit(window_.size(), window_.devicePixelRatioF());
    const QRect box = zoom.toWindow(freeSpace());
    setGeometry(box);
    // On one line when it fits at half the box's height or less, as large
    // as fits; else wrapped, at most a third of its height a line.
    QFont font = window_.font();
    font.setBold(true);
    const auto fits = [&](int size, int flags) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::AlignCenter | flags, text());
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    int size = box.height() / 2;
    while (size > box.height() / 5 && !fits(size, 0)) --size;
    setWordWrap(!fits(size, 0));
    if (wordWrap())
        for (size = box.height() / 3; size > 4 && !fits(size, Qt::TextWordWrap);) --size;
    font.setPixelSize(size);
    setFont(font);
}

bool RecordLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Resize && isVisible()) place();
    return false;
}

}  // namespace moko::records
